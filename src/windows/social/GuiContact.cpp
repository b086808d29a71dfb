/*
 * Runs a pop-up of actions towards the focused player, with the player's head and name above a
 * scrolling list. Painting gives the scroller its rows, UpdateKey moves the highlight with the
 * touch, and Update takes the chosen row, runs it and closes the bar windows. A choice ends in a
 * chat, a request to the server or a notice.
 */
#include "windows/social/GuiContact.h"

#include <utility>

#include "app/GameCanvas.h"
#include "core/Types.h"
#include "game/GameScr.h"
#include "game/hud/HeadIcon.h"
#include "graphics/Image.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "net/Contans.h"
#include "net/Service.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "ui/Scroll.h"
#include "windows/chat/TabChat.h"
#include "windows/common/WindowKit.h"
#include "world/character/Char.h"

namespace {

constexpr int kWidth = 156, kHeight = 203, kListTop = 80, kListHeight = 100, kRowHeight = 30;

// The values are row numbers and also index kCaptions, so both must keep the same order.
enum Option { kChat, kBefriend, kInformation, kInviteToParty, kTrade, kDuel, kOptionCount };
constexpr const char* kCaptions[kOptionCount] = {"Trò chuyện", "Kết bạn",   "Thông tin",
                                                 "Mời nhóm",   "Giao dịch", "Thách đấu"};
constexpr int kChallenge = 0;

}  // namespace

GuiContact::GuiContact(int centreX, int top) : xM(centreX), x(centreX - kWidth / 2), y(top) {}

void GuiContact::SetPosClose(const Ref<Command>& cmd) const {
    WindowKit::placeClose(cmd, x + kWidth, y);
}

void GuiContact::UpdateKey() {
    const ScrollResult touch = scrMain->updateKey();
    // Between touches the highlight stays on the last row.
    if (touch.isDowning || touch.isFinish) indexRow = touch.selected;
}

void GuiContact::Update() {
    scrMain->updatecm();
    // The list has no rows until it is painted.
    const int option = std::exchange(scrMain->selectedItem, -1);
    // The selection is already back at -1, so a choice runs once and a rejected one does not
    // return on the next update.
    if (option < 0 || option >= scrMain->nITEM) return;
    // A long press chooses while the finger is still down, and its release is not the map's. Before the close
    // button, which forgets the pointer.
    WindowKit::usePress();
    run(option);
    WindowKit::closeBarWindows();
}

void GuiContact::run(int option) const {
    // Stands before the focus check, so the notice appears even when no player is focused.
    if (option == kInformation) return GameCanvas::StartDglThongBao("Chức năng đang phát triển");
    const Ref<Char> player = Char::myChar()->charFocus;
    // The focus can be lost while the pop-up is open. Nothing is sent then, but Update still
    // closes the windows.
    if (!player) return;
    const auto id = static_cast<std::int16_t>(player->charID);
    switch (option) {
        case kChat: return TabChat::gI()->openConversation(id, player->cName);
        case kBefriend: return Service::gI()->requestAddfriend(Type_Friend::INVITE, id);
        case kInviteToParty: return Service::gI()->inviteParty(id, Type_Party::INVITE_PARTY);
        case kTrade:
            Char::myChar()->partnerTrade = nullptr;
            return Service::gI()->inviteTrade(Contans::INVITE_TRADE, id);
        // Left for kDuel, the one option not handled above.
        default: return Service::gI()->ThachDau(kChallenge, id);
    }
}

void GuiContact::Paintt(mGraphics& g) {
    GameScr::resetTranslate(g);
    Paint::paintFrameKovalt(x, y, kWidth, kHeight, g);
    const int yName = y + kHeight / 3 + 8;
    // Without a focused player the frame and the options are still drawn, with no head and an
    // empty name.
    const Ref<Char> player = Char::myChar()->charFocus;
    WindowKit::paintCentred(g, loadImageInterface::charPic, xM, yName - 30);
    if (player) paintHeadIcon(g, player->head, xM - 1, yName - 32);
    WindowKit::paintHeading(g, player ? player->cName : "", xM, yName);
    Paint::PaintBoxName("Giao Tiếp", xM - 40, y, 80, g);
    paintOptions(g);
}

void GuiContact::paintOptions(mGraphics& g) {
    const mGraphics::Saved saved(g);
    // Six rows of 30 need 180 pixels and the view has 100, so 80 are out of sight at a time.
    scrMain->setStyle(kOptionCount, kRowHeight, x, y + kListTop, kWidth, kListHeight, true, 1);
    scrMain->setClip(g);
    const auto& line = loadImageInterface::imgLineTrade;
    for (int option = 0; option < kOptionCount; ++option) {
        const int top = y + kListTop + option * kRowHeight;
        if (option == indexRow) {
            g.setColor(0x964210);
            g.fillRect(x + 10, top + 7, kWidth - 20, 20);
        }
        mFont::tahoma_7b_red->drawString(g, kCaptions[option], xM, top + 13, mFont::CENTER);
        // The whole number of line pieces that fit the width: a picture 25 wide is repeated 156 /
        // 25 = 6 times.
        WindowKit::paintDivider(g, line, x + 13, top + kRowHeight, kWidth / Image::getWidth(line));
    }
}
