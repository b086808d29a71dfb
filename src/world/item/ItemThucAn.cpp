/*
 * Counts down a timed food or buff and draws its icon with the time left. The constructor notes
 * the starting time, and update works out the rest from the clock, not from ticks, so slow frames
 * do not stretch it. At zero the object takes itself off GuiMain::vecItemOther; until then update
 * prepares `sday`, the text that paint draws.
 */
#include "world/item/ItemThucAn.h"

#include "app/GameCanvas.h"
#include "core/mSystem.h"
#include "game/hud/GuiMain.h"
#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"
#include "graphics/mFont.h"
#include "world/item/ItemTemplates.h"

namespace {

constexpr std::int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

// Largest first.
constexpr struct Unit {
    std::int64_t length;
    int ItemThucAn::*count;
    const char* suffix;
} kUnits[] = {{kDay, &ItemThucAn::day, "d"},
              {kHour, &ItemThucAn::hour, "h"},
              {kMinute, &ItemThucAn::minute, "'"},
              {kSecond, &ItemThucAn::second, "s"}};

// A unit takes over a second after it is full, so a minute reads "60s".
const Unit& unitFor(std::int64_t left) {
    // With 60500 ms left a minute would need 61000, so seconds are chosen and the text is "60s";
    // at 61000 it becomes "01'". Below two seconds no unit matches and the last one is used.
    for (const Unit& unit : kUnits) {
        if (left >= unit.length + kSecond) return unit;
    }
    return kUnits[std::size(kUnits) - 1];
}

}  // namespace

ItemThucAn::ItemThucAn(std::int16_t idd, std::int8_t typee, std::int16_t iditem, int timeR, int valuee)
    : id(idd),
      iditem(iditem),
      type(typee),
      value(valuee),
      time(mSystem::currentTimeMillis()),
      timeRemove(static_cast<std::int16_t>(timeR) * kSecond),
      timeOld(timeR) {
    findIcon();
}

void ItemThucAn::findIcon() {
    const Ref<ItemTemplate> food = ItemTemplates::get(iditem);
    isNullIdicon = !food;
    if (food) idIcon = food->iconID;
}

void ItemThucAn::update() {
    // The template may not be in the table yet, so the icon is looked up again every fourth tick
    // until it is found.
    if (isNullIdicon && GameCanvas::gameTick % 4 == 0) findIcon();
    const std::int64_t left = timeRemove - (mSystem::currentTimeMillis() - time);
    if (left <= 0) return GuiMain::vecItemOther.removeElement(this);

    const Unit& unit = unitFor(left);
    const int count = static_cast<int>(left / unit.length);
    day = hour = minute = second = 0;
    this->*unit.count = count;
    sday = count == 0 ? "" : (count < 10 ? "0" : "") + std::to_string(count) + unit.suffix;
}

void ItemThucAn::paint(mGraphics& g, int x, int y) const {
    SmallImage::drawSmallImageScalse(g, idIcon, x + 6, y + 8, mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER,
                                     tileScale);
    mFont::tahoma_7->drawString(g, sday, x + 6, y + 20, mFont::CENTER);
}
