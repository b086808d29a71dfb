/*
 * Paints the plate for the current focus. describeFocus reduces an NPC, player, monster or item to
 * one Target, and paint() works from that alone, leaving out what the Target lacks. With nothing
 * in focus nothing is drawn.
 */
#include "game/hud/TargetPanel.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/GameCanvas.h"
#include "game/hud/Gauge.h"
#include "game/hud/HeadIcon.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "world/item/ItemMap.h"
#include "world/item/ItemTemplate.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"
#include "world/npc/NpcTemplate.h"

namespace TargetPanel {
namespace {

constexpr int kNoHead = -1;

struct Target {
    // Without a name only the bar shows.
    std::string name;
    int hp = 0, maxHp = 0;
    int head = kNoHead;
    // Only for those who fight; their hit points are written out too.
    std::optional<int> level{};
};

std::optional<Target> describeFocus(const Char& me) {
    // The first match wins: NPC, player, monster, then item. A zone sign or an NPC without a
    // template is passed over, so a focus further down can still show.
    if (const Ref<Npc> npc = me.npcFocus; npc && npc->template_ && !npc->isZoneSign()) {
        // 1 of 1 stands for full health, and without a level no figures are written.
        return Target{npc->template_->name, 1, 1, npc->template_->headId};
    }
    if (const Ref<Char> player = me.charFocus) {
        return Target{player->cName, player->cHP, player->cMaxHP, player->head, player->clevel};
    }
    if (const Ref<Mob> mob = me.mobFocus) {
        return Target{mob->mobName, std::max(mob->hp, 0), mob->maxHp, kNoHead, mob->level};
    }
    if (const Ref<ItemMap> item = me.itemFocus) return Target{item->template_ ? item->template_->name : ""};
    return std::nullopt;
}

}  // namespace

void paint(mGraphics& g, const Char& me) {
    const std::optional<Target> target = describeFocus(me);
    if (!target) return;

    const int x = GameCanvas::hw, y = mGraphics::getImageHeight(loadImageInterface::imgfocusActor) / 2;
    Gauge::paint(g, loadImageInterface::imgBlood, x + 24, y - 6, target->hp, target->maxHp);
    g.drawImage(loadImageInterface::imgfocusActor, x + 43, y, StaticObj::VCENTER_HCENTER);
    if (target->name.empty()) return;

    mFont::tahoma_7b_white->drawString(g, target->name, x + 28, y + 10, mFont::LEFT);
    if (target->level) {
        mFont::tahoma_7_white->drawString(g, Gauge::label(target->hp, target->maxHp), x + 68, y - 7, mFont::CENTER);
        mFont::tahoma_7b_white->drawString(g, std::to_string(*target->level), x + 17, y + 11, mFont::CENTER);
    }
    // Monsters and items carry kNoHead, which lies outside the part table, so no head is drawn for
    // them.
    paintHeadIcon(g, target->head, x, y);
}

}  // namespace TargetPanel
