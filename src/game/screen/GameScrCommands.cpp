/*
 * Builds the commands of the game screen and carries out actions by their number. initCommand
 * gives each command its number, and actionPerform passes the accepting ones to small helpers that
 * answer the server through Service and then close the dialog. perform deals with two further
 * actions, and onChatFromMe sends typed text to the channel named by its target.
 */
#include "app/GameCanvas.h"
#include "core/Types.h"
#include "game/GameScr.h"
#include "net/Contans.h"
#include "net/Service.h"
#include "ui/Command.h"
#include "ui/menu/MenuObject.h"
#include "ui/text/mResources.h"
#include "windows/chat/ChatTextField.h"
#include "windows/chat/TabChat.h"
#include "world/npc/Npc.h"
#include "world/party/Party.h"

namespace {

constexpr const char* kAccept = "Đồng ý";

// The loop does not stop at a match, so the last NPC with this id speaks. Without a match nothing
// happens.
void startQuestTalk(int npcId) {
    Ref<Npc> speaker;
    for (const auto& npc : GameScr::vNpc) {
        if (npc->npcId == npcId) speaker = npc;
    }
    if (speaker) speaker->NhiemVu(false);
}

void acceptParty() {
    Service::gI()->AcceptParty(Type_Party::ACCEPT_INVITE_PARTY, Party::gI()->charId);
    GameCanvas::endDlg();
}

void acceptFriend() {
    const Ref<Char> me = Char::myChar();
    Service::gI()->AcceptFriend(Type_Friend::ACCEPT, me->idFriend);
    // Must come after the reply is sent, which still needs the id of the friend.
    me->idFriend = -1;
    GameCanvas::endDlg();
}

// The window opens when the server confirms the trade.
void acceptTrade() {
    // Without a partner nothing is sent, but the dialog still closes.
    if (const Ref<Char> partner = Char::myChar()->partnerTrade) {
        Service::gI()->acceptTrade(Contans::ACCEPT_INVITE_TRADE, partner->charID);
        Service::gI()->requestinventory();
    }
    GameCanvas::endDlg();
}

}  // namespace

void GameScr::initCommand() {
    cmdAcceptParty = makeRef<Command>(kAccept, kActionAcceptParty);
    cmdComfirmFriend = makeRef<Command>(kAccept, kActionAcceptFriend);
    cmdAcceptTrade = makeRef<Command>(kAccept, kActionAcceptTrade);
    menu = makeRef<Command>(mResources::MENU, kActionMenu);
    cmdFocus = makeRef<Command>("Focus", kActionFocus);
    // What follows is the layout for touch control. Otherwise the commands stay where Command put
    // them and menu gets no picture.
    if (!GameCanvas::isTouch || !GameCanvas::isTouchControl) return;

    const bool small = GameCanvas::isTouchControlSmallScreen;
    menu->x = small ? gW / 2 - 38 : gW - 135;
    menu->y = small ? gH - 34 : 6;
    menu->img = imgMenu;
    cmdFocus->x = gW;
    cmdFocus->y = gH;
}

void GameScr::perform(int idAction, const std::any& p) {
    if (idAction == kActionToLogin) return GameCanvas::resetToLoginScr();
    // The pointer form of any_cast gives null for an argument of another type instead of throwing,
    // and the second check below catches an empty Ref.
    const auto* argument = std::any_cast<Ref<MenuObject>>(&p);
    if (idAction == kActionNpcQuest && argument && *argument) startQuestTalk((*argument)->idActor);
}

void GameScr::actionPerform(int idAction, const std::any& p) {
    switch (idAction) {
        case kActionSendPrivateChat: TabChat::gI()->sendLine(); break;
        case kActionPickEmoticon: TabChat::gI()->openPicker(); break;
        case kActionAcceptParty: acceptParty(); break;
        case kActionAcceptFriend: acceptFriend(); break;
        case kActionAcceptTrade: acceptTrade(); break;
        default: performDormantAction(idAction, p); break;
    }
}

void GameScr::onChatFromMe(const std::string& text, const std::string& to) {
    ChatTextField::gI()->isShow = false;
    if (text.empty()) return;
    if (to == mResources::PUBLICCHAT[0]) {
        Service::gI()->chat(text, Type_Chat::CHAT_MAP);
    } else if (to == mResources::GLOBALCHAT[0]) {
        Service::gI()->chatGlobal(text, Type_Chat::CHAT_WORLD);
    }
}
