#include "support/LastGame.h"

#include "account/screens/CreatCharScr.h"
#include "account/screens/DownloadImageScreen.h"
#include "account/screens/LoginScr.h"
#include "account/screens/SelectCharScr.h"
#include "account/screens/XinChoScreen.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "graphics/Image.h"
#include "graphics/ImageEffect.h"
#include "graphics/SmallImage.h"
#include "net/Session_ME.h"
#include "ui/dialog/InfoDlg.h"
#include "ui/input/TField.h"
#include "windows/chat/ChatPrivate.h"
#include "windows/chat/ChatWorld.h"
#include "windows/quest/QuestReminders.h"
#include "windows/screens/FlagScreen.h"
#include "world/character/Char.h"
#include "world/effect/Effect2.h"
#include "world/item/ItemTemplates.h"
#include "world/map/TileMap.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"
#include "world/party/Party.h"
#include "world/quest/Quest.h"
#include "world/skill/SkillTemplates.h"

void forgetLastGame() {
    Main::started = false;

    // The clock starts again from the same time, so no moment of the last game may lie ahead of it.
    GameScr::lastpress = 0;
    GameCanvas::lastTimePress = GameCanvas::timeTickEff1 = GameCanvas::timeTickEff2 = 0;
    TField::timeChangeMode = 0;
    FlagScreen::time = 0;

    GameCanvas::currentDialog = nullptr;
    InfoDlg::hide();

    Session_ME::dropQueuedRequests();
    Session_ME::sendByteCount = Session_ME::recvByteCount = 0;
    Session_ME::strRecvByteCount.clear();

    Char::myCharr = nullptr;
    Char::ischangingMap = false;
    GameCanvas::gameScr = nullptr;
    GameCanvas::gameTick = 0;
    GameScr::vCharInMap.removeAllElements();
    GameScr::charnearByme.removeAllElements();
    GameScr::vMob.removeAllElements();
    GameScr::vNpc.removeAllElements();
    GameScr::vItemMap.removeAllElements();
    GameScr::vNhatItemMap.removeAllElements();
    GameScr::veffClient.removeAllElements();
    GameScr::hParty.clear();
    GameScr::listInfoServer.removeAllElements();
    Effect2::vEffect2.removeAllElements();
    Effect2::vEffect2Outside.removeAllElements();
    GuiMain::vecItemOther.removeAllElements();
    Party::instance = nullptr;
    Party::vCharinParty.removeAllElements();
    for (auto* quests :
         {&Quest::listUnReceiveQuest, &Quest::vecQuestDoing_Main, &Quest::vecQuestDoing_Sub, &Quest::vecQuestFinish}) {
        quests->removeAllElements();
    }
    QuestReminders::listNhacNv.removeAllElements();
    ChatWorld::listNodeChat.removeAllElements();
    ChatPrivate::vOtherchar.removeAllElements();
    ChatPrivate::nTinChuaDoc = 0;

    // What the servers taught the last game.
    ItemTemplates::itemTemplates.clear();
    SkillTemplates::hSkilltemplate.clear();
    Npc::arrNpcTemplate.clear();
    Mob::arrMobTemplate.clear();
    Mob::imgMobTem.clear();
    Mob::imgMob.clear();
    Image::listImgLoad.clear();
    ImageEffect::SetRemoveAll();
    SmallImage::imgNew.clear();
    TileMap::mapID = 0;
    TileMap::tileID = 0;
    TileMap::zoneID = 0;
    TileMap::vGo.removeAllElements();
    TileMap::tileType = {};
    TileMap::tileIndex = {};

    // Left set by an e-mail login through the room server: every later login would draw a new traffic count.
    LoginScr::isLoggingIn = false;
    CreatCharScr::instance = nullptr;
    SelectCharScr::instance = nullptr;
    XinChoScreen::instance = nullptr;
    DownloadImageScreen::instance = nullptr;
}
