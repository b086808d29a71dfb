/*
 * Shows the friend and party icons and opens the window that belongs to the tapped one. Taps come
 * back through perform, which works on the shared icon bar: it closes the bar's windows, pushes
 * the new one and then moves the bar's close button to that window's corner.
 */
#include "windows/social/SubMenuContact.h"

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/MenuIcon.h"
#include "graphics/Image.h"
#include "graphics/loadImageInterface.h"
#include "net/Contans.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "windows/common/WindowKit.h"
#include "windows/social/GuiFriend.h"
#include "windows/social/TabParty.h"

namespace {

constexpr int kPartyTop = 20;

}  // namespace

SubMenuContact::SubMenuContact(int left, int top) {
    x = left;
    y = top;
    const auto &friends = loadImageInterface::imgFriendIcon, &team = loadImageInterface::imgTeamIcon;
    // With width2 at 72, the icons start at x + 35 and x + 75, 40 pixels apart.
    iconSubFriend = WindowKit::makeButton("", this, Contans::ICON_SUB_FRIEND, x + width2 - 37, y, friends, friends);
    iconSubParty = WindowKit::makeButton("", this, Contans::ICON_SUB_TEAM, x + width2 + 3, y, team, team);
}

void SubMenuContact::SetPosClose(const Ref<Command>& cmd) {
    WindowKit::placeClose(cmd, x + 7 * Image::getWidth(loadImageInterface::imgSubMenu[0]), y);
}

void SubMenuContact::updateKey() {
    WindowKit::performIfTapped(iconSubFriend);
    WindowKit::performIfTapped(iconSubParty);
    GameCanvas::clearKeyPressed();
}

void SubMenuContact::PaintIcon(mGraphics& g) {
    GameScr::resetTranslate(g);
    Paint::PaintBGSubIcon(x, y, 2, g);
    iconSubFriend->paint(g);
    iconSubParty->paint(g);
}

void SubMenuContact::perform(int idAction, const std::any& /*p*/) {
    const Ref<MenuIcon> bar = WindowKit::iconBar();
    if (idAction == Contans::ICON_SUB_FRIEND) {
        WindowKit::closeBarWindows();
        // The window need not wait for the answer, since it reads the friend list anew at each
        // paint.
        GuiFriend::requestList();
        bar->friend_ = makeRef<GuiFriend>();
        bar->pushWindow(kFriends);
        bar->friend_->SetPosClose(bar->cmdClose);
    } else if (idAction == Contans::ICON_SUB_TEAM) {
        WindowKit::closeBarWindows();
        // Unlike the friend window, the party window is kept once made, so its highlighted row and
        // its buttons outlast a close.
        if (!bar->party) bar->party = makeRef<TabParty>(GameCanvas::hw, kPartyTop);
        bar->pushWindow(kParty);
        bar->party->SetPosClose(bar->cmdClose);
    }
}
