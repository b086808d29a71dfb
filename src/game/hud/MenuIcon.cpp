/*
 * Builds the bar's buttons from one table and serves their taps and painting. A button holds an
 * action id that comes back through perform(). updateKey looks at the close button first, then at
 * the icons if indexpICon is kNone, or else at the window with the input, and last at the
 * sub-menu, unless that window keeps the input. PaintIcon draws the windows over the icons and the
 * close button over both.
 */
#include "game/hud/MenuIcon.h"

#include "app/GameCanvas.h"
#include "app/KeyIndex.h"
#include "game/GameScr.h"
#include "graphics/loadImageInterface.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "windows/common/WindowKit.h"

namespace {

using Pictures = loadImageInterface;

struct Icon {
    Ref<Command> MenuIcon::*command;
    int action;
    const Ref<mBitmap>* picture;
    // From the middle of the bar's top edge.
    int dx, dy;
};

// In the order in which they are offered a tap.
constexpr Icon kIcons[] = {
    {&MenuIcon::iconChar, MenuIcon::kCharacter, &Pictures::imgCharIcon, 10, 0},
    {&MenuIcon::iconShop, MenuIcon::kShop, &Pictures::imgShopIcon, 47, 2},
    {&MenuIcon::iconLogout, MenuIcon::kLogout, &Pictures::imgLogout, -136, 1},
    {&MenuIcon::iconPK, MenuIcon::kFightFlag, &Pictures::imgIconDeoCo, -105, 1},
    {&MenuIcon::iconContact, MenuIcon::kContactMenu, &Pictures::imgContactIcon, 84, 2},
    {&MenuIcon::iconMission, MenuIcon::kQuests, &Pictures::imgMissionIcon, -27, 4},
    {&MenuIcon::iconImprove, MenuIcon::kSettings, &Pictures::imgSettingIcon, -64, 7},
};

// Bottom to top, where pictures overlap.
constexpr Ref<Command> MenuIcon::*kPaintOrder[] = {
    &MenuIcon::iconLogout, &MenuIcon::iconPK,      &MenuIcon::iconMission, &MenuIcon::iconChar,
    &MenuIcon::iconShop,   &MenuIcon::iconImprove, &MenuIcon::iconContact,
};

}  // namespace

MenuIcon::MenuIcon(int x, int y) : x(x), y(y) {
    // What is listed was open on an earlier bar, and went with it.
    lastTab.removeAllElements();
    isShowTab = false;
    InitComand();
}

void MenuIcon::InitComand() {
    for (const Icon& icon : kIcons) {
        // dx counts from the bar's middle: with x at 0 and width 430, the character icon goes to
        // 215 + 10 = 225 and the logout icon to 215 - 136 = 79.
        this->*icon.command = WindowKit::makeButton("", this, icon.action, x + width / 2 + icon.dx, y + icon.dy,
                                                    *icon.picture, *icon.picture);
    }
    // Never shown: the server's start of a trade fires it.
    iconTrade = makeRef<Command>("", this, kTrade);
    cmdClose =
        WindowKit::makeButton(" ", this, kClose, GameCanvas::hw + 180, y, Pictures::closeTab, Pictures::closeTab);
}

void MenuIcon::updateKey() {
    if (GameCanvas::keyPressed[KeyIndex::kFire] || (paintButtonClose && getCmdPointerLast(cmdClose))) {
        // Consumed before the action, since closing sets indexpICon to kNone and the icons are
        // then asked in this same call.
        consumeTap();
        cmdClose->performAction();
    }
    if (indexpICon == kNone) {
        updateIconKeys();
    } else if (updateWindowKeys()) {
        return;
    }
    if (subMenu) subMenu->updateKey();
}

void MenuIcon::updateIconKeys() const {
    for (const Icon& icon : kIcons) {
        // Stops at the first hit, so a tap where two buttons overlap runs one action.
        if (WindowKit::performIfTapped(this->*icon.command)) return;
    }
}

void MenuIcon::PaintIcon(mGraphics& g) {
    Paint::PaintBGMenuIcon(x, y, g);
    // The bar can slide, so the buttons take its current y before they are painted.
    for (const Icon& icon : kIcons) (this->*icon.command)->y = y + icon.dy;
    for (const auto icon : kPaintOrder) (this->*icon)->paint(g);
    paintWindows(g);
    if (paintButtonClose) cmdClose->paint(g);
    GameScr::resetTranslate(g);
}
