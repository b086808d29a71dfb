/*
 * Moves and draws items on the ground. A lying item settles on the ground that TileMap finds below
 * it. setPoint turns it into a flying one, which update carries to its end point in steps fixed at
 * the start; arrive then takes it out of the lists in GameScr.
 */
#include "world/item/ItemMap.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "core/mSystem.h"
#include "game/GameScr.h"
#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "world/character/Char.h"
#include "world/effect/ServerEffect.h"
#include "world/item/ItemTemplates.h"
#include "world/map/TileMap.h"

namespace {

constexpr int kSparkleTicks = 25;
// From y up to the icon's lower edge.
constexpr int kIconLift = 7;

int stepToward(int position, int speed, int target) {
    // A distance of 1 to 3 gives speed 0 in setPoint; without this jump the item would never
    // arrive.
    if (speed == 0) return target;
    // Stops at the target instead of passing it, since update waits for exact equality.
    return speed > 0 ? std::min(position + speed, target) : std::max(position + speed, target);
}

}  // namespace

ItemMap::ItemMap(int itemMapID, std::int16_t itemTemplateID, int x, int y)
    : itemMapID(itemMapID),
      template_(ItemTemplates::get(itemTemplateID)),
      x(x),
      y(y),
      xEnd(x),
      yEnd(y),
      timeStartAdd(mSystem::currentTimeMillis()) {}

void ItemMap::setPoint(int toX, int toY) {
    xEnd = toX;
    yEnd = toY;
    // A quarter of the way, rounded down: 10 gives 2 and five steps, -10 gives -3 and four steps,
    // the last one cut short.
    vx = (xEnd - x) >> 2;
    vy = (yEnd - y) >> 2;
    status = kFlying;
}

void ItemMap::update() {
    guarded("Ground item update error", [this] {
        if (++dem % kSparkleTicks == 0) ServerEffect::addServerEffect(ServerEffect::kItemSparkle, x, y - 20, 1);
        if (status == kLying) {
            // The search starts at the icon's lower edge and the lift is added back, so an item
            // already at rest keeps its y. Where no ground is found it stays put.
            if (const auto ground = TileMap::findGround(x, y - kIconLift)) y = *ground + kIconLift;
        } else if (x == xEnd && y == yEnd) {
            arrive();
        } else {
            x = stepToward(x, vx, xEnd);
            y = stepToward(y, vy, yEnd);
        }
    });
}

void ItemMap::arrive() {
    const Ref<Char> own = Char::myChar();
    // Drops the player's focus, which would otherwise still point to an item that has left the
    // map.
    if (own->itemFocus == this) own->itemFocus = nullptr;
    if (isMe && template_) GameCanvas::StartDglThongBao("Đã nhặt được " + Text::toLower(template_->name));
    // Keeps this item alive while both lists let go of it.
    const Ref<ItemMap> self = this;
    GameScr::vItemMap.removeElement(self);
    GameScr::vNhatItemMap.removeElement(self);
}

void ItemMap::paint(mGraphics& g) const {
    // The shadow belongs to the ground, so a flying item has none.
    if (status != kFlying) g.drawImage(loadImageInterface::bongChar, x, y - 10, StaticObj::VCENTER_HCENTER);
    if (!template_) return;
    SmallImage::drawSmallImage(g, template_->iconID, x, y - kIconLift, mGraphics::TRANS_NONE,
                               StaticObj::BOTTOM_HCENTER);
}
