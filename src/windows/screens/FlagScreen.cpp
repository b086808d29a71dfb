/*
 * Lets the player pick a fight flag from a grid and sends the choice to the server. A release on a
 * new cell is only recorded in lastSelect; a further release on that cell sends its flag and
 * returns to the game. Each update also turns the time since the last confirmed change into the
 * text drawn over the flag now worn.
 */
#include "windows/screens/FlagScreen.h"

#include <array>
#include <utility>

#include "app/GameCanvas.h"
#include "core/mSystem.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "net/Service.h"
#include "ui/text/TextLanguage.h"
#include "windows/common/WindowKit.h"
#include "windows/screens/CellGridScreen.h"
#include "world/character/Char.h"

namespace {

constexpr int kNoFlag = -1;
// The flag of each cell; the last takes the flag off.
constexpr std::array listKhu = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, kNoFlag};
// Each flag is three square frames, one under the other.
constexpr int kIconSize = 12, kIconFrames = 3;

}  // namespace

FlagScreen::FlagScreen() : CellGridScreen(true) {}

Ref<FlagScreen> FlagScreen::gI() {
    static const auto instance = makeRef<FlagScreen>();
    return instance;
}

std::string FlagScreen::title() const {
    return TextLanguage::m_txt_co_pk;
}

int FlagScreen::choiceCount() const {
    return listKhu.size();
}

// Takes the first unit whose threshold is reached and drops the remainder: 125000 ms is under
// 3601000 but not under 61000, so 125000 / 60000 gives "02'". The thresholds of the larger units
// lie a second above the unit, so 60000 ms still reads "60s".
std::string FlagScreen::countdownText(std::int64_t remainingMs) {
    constexpr struct {
        std::int64_t from, length;
        const char* mark;
    } units[] = {{86401000, 86400000, "d"}, {3601000, 3600000, "h"}, {61000, 60000, "'"}, {1000, 1000, "s"}};
    for (const auto& unit : units) {
        if (remainingMs < unit.from) continue;
        const std::int64_t count = remainingMs / unit.length;
        return (count < 10 ? "0" : "") + std::to_string(count) + unit.mark;
    }
    return "";
}

void FlagScreen::update() {
    CellGridScreen::update();
    sday = Char::myChar()->typePk < 0 ? "" : countdownText(timeRemove - (mSystem::currentTimeMillis() - time));
}

void FlagScreen::releaseOn(int index) {
    // The flag already worn is left alone, and lastSelect keeps its value.
    if (listKhu.at(index) == Char::myChar()->typePk) return;
    GameCanvas::isPointerJustRelease = false;
    // The exchange stores the new cell and returns the old one, so releases on cells 3, 5 and 5
    // send only at the third.
    if (std::exchange(lastSelect, index) != index) return;
    Service::gI()->ChangeFlag(listKhu.at(index));
    WindowKit::returnToGame();
}

void FlagScreen::paintChoice(mGraphics& g, int index, int x, int y) const {
    const int flag = listKhu.at(index), half = WindowKit::cellWidth() / 2;
    if (flag == kNoFlag) {
        // A caption wider than the cell's inside takes the smaller face of the same colour.
        constexpr int kRim = 3;
        const bool fits = mFont::tahoma_7_white->getWidth(TextLanguage::m_txt_thao) <= 2 * (half - kRim);
        const Ref<mFont>& font = fits ? mFont::tahoma_7_white : mFont::tahoma_6_white;
        font->drawString(g, TextLanguage::m_txt_thao, x + half, y + half - 8, mFont::CENTER);
        return;
    }
    // Each frame lasts three ticks: flag 2 at tick 7 shows frame 2 * 3 + 7 / 3 % 3 = 8.
    const int frame = flag * kIconFrames + GameCanvas::gameTick / 3 % kIconFrames;
    g.drawRegion(loadImageInterface::iconpk, 0, frame * kIconSize, kIconSize, kIconSize, mGraphics::TRANS_NONE,
                 x + half, y + half, mGraphics::HCENTER | mGraphics::VCENTER);
    if (flag == Char::myChar()->typePk)
        mFont::tahoma_7_white->drawString(g, sday, x + half, y + half + 2, mFont::CENTER);
}
