#include "support/LastGame.h"

#include "account/screens/CreatCharScr.h"
#include "account/screens/DownloadImageScreen.h"
#include "account/screens/LoginScr.h"
#include "account/screens/SelectCharScr.h"
#include "account/screens/XinChoScreen.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "app/tScreen.h"
#include "core/Sound.h"
#include "game/GameScr.h"
#include "graphics/Image.h"
#include "graphics/ImageEffect.h"
#include "graphics/SmallImage.h"
#include "net/Session_ME.h"
#include "platform/Device.h"
#include "ui/Scroll.h"
#include "ui/dialog/InfoDlg.h"
#include "ui/dormant/InfoMe.h"
#include "ui/input/TField.h"
#include "windows/chat/ChatManager.h"
#include "windows/chat/ChatTextField.h"
#include "windows/chat/ChatWorld.h"
#include "windows/screens/FlagScreen.h"
#include "world/character/Char.h"
#include "world/effect/Effect2.h"
#include "world/item/ItemTemplates.h"
#include "world/map/TileMap.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"
#include "world/party/Party.h"
#include "world/scenery/BgItem.h"
#include "world/skill/SkillTemplates.h"

void forgetLastGame() {
    // The canvas sets it after laying out its input dialog with the value it had at first.
    static const int itemHeight = tScreen::ITEM_HEIGHT;
    tScreen::ITEM_HEIGHT = itemHeight;
    Main::started = false;

    // The clock starts again from the same time, so no moment of the last game may lie ahead of it.
    GameScr::lastpress = 0;
    GameCanvas::lastTimePress = GameCanvas::timeTickEff1 = GameCanvas::timeTickEff2 = 0;
    TField::timeChangeMode = 0;
    FlagScreen::time = 0;

    GameCanvas::currentDialog = nullptr;
    InfoDlg::hide();
    GameCanvas::thongbao.clear();
    // Lines still waiting, or the one sliding through, would come before the next game's.
    static const InfoQueue infoMeAtStart = InfoMe::queue;
    InfoMe::queue = infoMeAtStart;
    // A test may end with a key or a finger down.
    for (auto* keys : {&GameCanvas::keyPressed, &GameCanvas::keyReleased, &GameCanvas::keyHold}) keys->fill(false);
    GameCanvas::isPointerDown = GameCanvas::isPointerClick = GameCanvas::isPointerJustDown = false;
    GameCanvas::isPointerJustRelease = GameCanvas::isPointerSelect = GameCanvas::isPointerMove = false;
    GameCanvas::isPointerEnd = false;

    Session_ME::dropQueuedRequests();
    Session_ME::isBetweenSessions = false;
    Session_ME::sendByteCount = Session_ME::recvByteCount = 0;
    Session_ME::strRecvByteCount.clear();

    Char::myCharr = nullptr;
    Char::ischangingMap = false;
    GameCanvas::gameScr = nullptr;
    // Animations follow the tick count.
    GameCanvas::gameTick = GameCanvas::taskTick = 0;
    GameCanvas::isEff1 = GameCanvas::isEff2 = false;
    GameScr::vCharInMap.removeAllElements();
    GameScr::charnearByme.removeAllElements();
    GameScr::vMob.removeAllElements();
    GameScr::vNpc.removeAllElements();
    GameScr::vItemMap.removeAllElements();
    GameScr::vNhatItemMap.removeAllElements();
    GameScr::veffClient.removeAllElements();
    GameScr::listInfoServer.removeAllElements();
    Effect2::vEffect2.removeAllElements();
    Effect2::vEffect2Outside.removeAllElements();
    GameCanvas::forgetSession();
    // After forgetSession, which makes one to clear its leader mark.
    Party::instance = nullptr;
    ChatWorld::listNodeChat.removeAllElements();
    // Their tabs and lines, and the time of the last line sent, which the restarted clock would place ahead.
    ChatManager::instance = nullptr;
    ChatTextField::instance = nullptr;
    FlagScreen::gI()->srclist->selectedItem = -1;
    FlagScreen::gI()->lastSelect = 0;
    TField::isQwerty = true;
    TField::mode = TField::abc;
    TField::lastKey = TField::kNoKey;
    TField::changeDau = 0;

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
    SmallImage::forgetReported();
    TileMap::mapID = 0;
    TileMap::tileID = 0;
    TileMap::zoneID = 0;
    TileMap::vGo.removeAllElements();
    TileMap::vCurrItem.removeAllElements();
    // The game forgets them on entering a map, and the paths it tried and found missing would hide the next test's
    // pictures.
    BgItem::cleanImg();
    TileMap::tileType = {};
    TileMap::tileIndex = {};

    // Each test has a data folder of its own, which keeps the id.
    Device::forgetId();
    // Left set by an e-mail login through the room server: every later login would draw a new traffic count.
    LoginScr::isLoggingIn = false;
    CreatCharScr::instance = nullptr;
    SelectCharScr::instance = nullptr;
    XinChoScreen::instance = nullptr;
    DownloadImageScreen::instance = nullptr;
    // Set by an image that came while the screen showed, and cleared only by that screen's next request.
    DownloadImageScreen::isOKNext = false;

    // The player loads its clips once for the run and keeps what plays, the spare channels that a test made and a
    // request that another thread left posted.
    Sound::forgetPlayer();
}
