#include "account/RoomConnectionHandler.h"
#include "account/screens/LoginScr.h"
#include "app/GameCanvas.h"
#include "app/GameMidlet.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "net/Session_ME.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "ui/input/TField.h"
#include "windows/chat/ChatPrivate.h"
#include "windows/chat/TabChat.h"
#include "windows/quest/QuestReminders.h"
#include "windows/shop/ShopTables.h"
#include "windows/social/GuiFriend.h"
#include "world/character/Char.h"
#include "world/party/Party.h"
#include "world/quest/Quest.h"
#include "world/skill/SkillTemplates.h"

namespace {

void logOut() {
    Log::plain("---------resetToLoginScr--------");
    RoomConnectionHandler::SendLogout();
    GameCanvas::forgetSession();
    Char::myChar()->typePk = -1;
}

bool isOnLoginScreen() {
    return GameCanvas::currentScreen == LoginScr::gI();
}

// A box, wait or notice left up would stand over the login screen, and an answer to it would be sent for the next
// login. The login screen makes a new menu.
void closeLayers() {
    GameCanvas::endDlg();
    GameCanvas::isPaintThongBao = false;
}

// What was being typed was the session's: only a map change lets a line go on. The map chat's field outlives the
// game screen, and would keep the text typed there.
void endTyping() {
    TField::endTyping();
    if (GuiMain::tfchatMap) GuiMain::tfchatMap->setText("");
}

void leaveWorld() {
    closeLayers();
    endTyping();
    LoginScr::gI()->switchToMe();
    GameCanvas::gameScr = nullptr;
    Session_ME::gI()->close();
    Session_ME::endSession();
    GameCanvas::loadBG(0);
}

}  // namespace

void GameCanvas::forgetSession() {
    // A lost connection keeps the own character, but the next login may play another: until the servers say what
    // that one holds, it has no bag, money or cooldowns of the last.
    if (Char::myCharr) Char::myCharr->startAfresh();
    GuiMain::vecItemOther.removeAllElements();
    Party::gI()->isLeader = false;
    GameScr::hParty.clear();
    Party::vCharinParty.removeAllElements();
    // The templates stay, but what was learned of them was the last character's.
    for (const auto& [id, skill] : SkillTemplates::hSkilltemplate) skill->level = SkillTemplate::kNotLearned;
    for (auto* quests :
         {&Quest::listUnReceiveQuest, &Quest::vecQuestFinish, &Quest::vecQuestDoing_Main, &Quest::vecQuestDoing_Sub}) {
        quests->removeAllElements();
    }
    // Made from those lists, and shown on the next map before its quests come.
    QuestReminders::listNhacNv.removeAllElements();
    ChatPrivate::vOtherchar.removeAllElements();
    ChatPrivate::nTinChuaDoc = 0;
    // The draft and the row chosen were for those conversations, and the friend chosen was of the last list.
    TabChat::forgetConversation();
    GuiFriend::forgetChoice();
    // The next game screen asks for the shop again; until the answer it shows none.
    ShopTables::idMenu = {};
    ShopTables::nameMenu = ShopTables::dis = {};
    ShopTables::itemshop.clear();
    // A window left open would take all the input of the next login.
    MenuIcon::isShowTab = false;
    MenuIcon::lastTab.removeAllElements();
}

void GameCanvas::resetToLoginScr() {
    logOut();
    if (isOnLoginScreen()) return;
    leaveWorld();
    GameScr::vCharInMap.removeAllElements();
}

void GameCanvas::resetToLoginScr(bool isLogout) {
    logOut();
    Char::myChar()->clearAllFocus();
    Char::myCharr = nullptr;
    if (isOnLoginScreen()) {
        startOKDlg("Có lỗi đăng nhập xảy ra. Vui lòng thử lại !");
        return;
    }
    leaveWorld();
    if (!isTestLocal) GameScr::vCharInMap.removeAllElements();
    if (!isLogout) startOKDlg("Mất kết nối với máy chủ. Vui lòng thử lại !");
}

void GameCanvas::connect() {
    const Endpoint& server = Settings::current().gameServer;
    GameMidlet::PORT = server.port;
    // In test mode the address comes from the login screen's field.
    if (!LoginScr::isTest) GameMidlet::IP = server.host;
    Session_ME::gI()->connect(GameMidlet::IP, GameMidlet::PORT);
}
