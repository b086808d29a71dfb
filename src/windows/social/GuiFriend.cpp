/*
 * Draws the own character's friend list and lets the player chat with the picked friend or end the
 * friendship. update copies the pick from the shared scroll into indexRow, and the highlight and
 * both buttons then go by that row. Button taps come back to perform as action ids, and a removal
 * first passes through a yes/no question. The rows are read from vFriend at each use, so the
 * window keeps no copy of the list.
 */
#include "windows/social/GuiFriend.h"

#include "app/GameCanvas.h"
#include "core/mSystem.h"
#include "game/GameScr.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "net/Contans.h"
#include "net/Service.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "ui/Scroll.h"
#include "ui/text/mResources.h"
#include "windows/chat/TabChat.h"
#include "windows/common/WindowKit.h"
#include "world/character/Char.h"

namespace {

constexpr int kAskToUnfriend = 11, kChat = 12, kUnfriend = 13;
constexpr int kHeight = 220;
constexpr std::int64_t kRefreshMs = 181000;

const mVector<Ref<Char>>& friends() {
    return Char::myChar()->vFriend;
}

}  // namespace

GuiFriend::GuiFriend()
    : popupX(GameCanvas::hw - GameScr::widthGui / 2), popupY(GameScr::popupY), popupW(GameScr::widthGui) {
    // Later windows take over the scroll of the first one, and with it the pick that update copies
    // into their own indexRow.
    if (!scrMain) scrMain = makeRef<Scroll>();
    const int x = popupX + popupW - WindowKit::tabWidth() / 2;
    btnUnfriend = WindowKit::makeTabButton("Xóa bạn", this, kAskToUnfriend, x, popupY + 40);
    btnChat = WindowKit::makeTabButton("Chat riêng", this, kChat, x, popupY + 3 * WindowKit::tabHeight());
}

void GuiFriend::requestList() {
    Service::gI()->requestFriendList(Type_Friend::LIST, Char::myChar()->charID);
}

void GuiFriend::forgetChoice() {
    // A new object drops the scroll position together with the pick. Windows reach it through the
    // static member, so an open one switches over as well.
    scrMain = makeRef<Scroll>();
}

void GuiFriend::SetPosClose(const Ref<Command>& cmd) const {
    WindowKit::placeClose(cmd, popupX + popupW, popupY);
}

Ref<Char> GuiFriend::selectedFriend() const {
    // Callers must test for null: indexRow is -1 before a pick, and the list may have become
    // shorter since.
    return friends().elementAt(indexRow);
}

void GuiFriend::update() {
    const std::int64_t now = mSystem::currentTimeMillis();
    if (now - timestartUpdate >= kRefreshMs) {
        requestList();
        timestartUpdate = now;
    }
    // With no pick in the scroll, indexRow and the chat target stay as they are.
    if (scrMain->selectedItem == -1) return;
    // A pick below the last friend highlights nobody, and the buttons then act on nobody.
    indexRow = scrMain->selectedItem;
    if (selectedFriend()) Char::toCharChat = selectedFriend();
}

void GuiFriend::updateKey() {
    scrMain->updatecm();
    WindowKit::updateListUnder(mVector(std::vector{btnChat, btnUnfriend}), *scrMain);
    WindowKit::performIfTapped(btnChat);
    WindowKit::performIfTapped(btnUnfriend);
}

void GuiFriend::perform(int idAction, const std::any& p) {
    if (idAction == kChat) openChat();
    // any_cast converts nothing: p must hold exactly an int16_t, the type of CharidDB, or it
    // throws std::bad_any_cast.
    if (idAction == kUnfriend) unfriend(std::any_cast<std::int16_t>(p));
    if (idAction == kAskToUnfriend && selectedFriend()) {
        // The id travels with the question, so a yes removes the friend it named even if another
        // row is picked meanwhile.
        WindowKit::askYesNo("Bạn muốn tuyệt giao với " + selectedFriend()->cName, this, kUnfriend,
                            selectedFriend()->CharidDB);
    }
}

void GuiFriend::unfriend(std::int16_t databaseId) {
    GameCanvas::endDlg();
    // The friend may have left the list while the question was open; then the dialog just closes
    // and no request is sent.
    if (!friends().find([&](const Ref<Char>& other) { return other->CharidDB == databaseId; })) return;
    Service::gI()->deleteFriend(Type_Friend::REMOVE, Char::myChar()->charID, databaseId);
    indexRow = -1;
}

void GuiFriend::openChat() {
    WindowKit::closeBarWindows();
    const Ref<Char> partner = selectedFriend();
    if (!partner) return;
    const auto id = static_cast<std::int16_t>(partner->charID);
    // An offline friend's id is 0.
    TabChat::gI()->openConversation(id != 0 ? std::optional(id) : std::nullopt, partner->cName);
    GameScr::setPopupSize(175, 200);
}

void GuiFriend::paint(mGraphics& g) {
    WindowKit::paintVeil(g);
    Paint::paintFrameKovalt(popupX, popupY, popupW, kHeight, g);
    if (friends().empty()) {
        mFont::tahoma_7_white->drawString(g, mResources::NO_FRIEND, popupX + popupW / 2, popupY + 40, mFont::CENTER);
    } else {
        paintList(g);
        btnUnfriend->paint(g);
        btnChat->paint(g);
    }
    Paint::PaintBoxName("DANH SÁCH BẠN BÈ", popupX + 55, popupY, 130, g);
}

void GuiFriend::paintList(mGraphics& g) const {
    const mGraphics::Saved saved(g);
    // The list's corner is also left in GameScr::xstart and ystart, so painting this list changes
    // state outside the window.
    const int x = GameScr::xstart = popupX + 5;
    const int top = GameScr::ystart = popupY + 40;
    // Set at each paint, because the row count follows a list that can change while the window is
    // open.
    scrMain->setStyle(friends().size(), WindowKit::kPlayerRowHeight, x, top, popupW - 3, 180, true, 1);
    scrMain->setClip(g, x, top - 10, popupW - 3, 180);
    for (int i = 0; i < friends().size(); ++i) {
        const Ref<Char> player = friends().elementAt(i);
        const int y = top + i * WindowKit::kPlayerRowHeight;
        WindowKit::paintPlayerRow(g, *player, x, y, i == indexRow);
        WindowKit::paintCentred(g, loadImageInterface::imgOnline[player->isOnline ? 1 : 0], x + 180, y + 20);
    }
}
