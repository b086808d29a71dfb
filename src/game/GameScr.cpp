/*
 * Creates the in-world screen, brings it onto a map and looks things up in the shared world lists.
 * Construction sends requests and builds the HUD and the character tabs; switchToMe then closes
 * the windows, reloads the files that TileMap's ids name and drops the characters listed so far.
 * The lists and layout values are static, so they can be used without an instance.
 */
#include "game/GameScr.h"

#include "app/GameCanvas.h"
#include "core/Res.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "game/hud/QShortQuest.h"
#include "net/Contans.h"
#include "net/Service.h"
#include "ui/Scroll.h"
#include "ui/input/TField.h"
#include "windows/character/TabBag.h"
#include "windows/character/TabInfoChar.h"
#include "windows/character/TabMySeftNew.h"
#include "windows/character/TabScreenNew.h"
#include "windows/character/TabSkill.h"
#include "windows/chat/GuiChatClanWorld.h"
#include "windows/chat/NodeChat.h"
#include "windows/social/GuiContact.h"
#include "world/character/Char.h"
#include "world/effect/EffectKill.h"
#include "world/map/TileMap.h"
#include "world/monster/Mob.h"
#include "world/scenery/Laroi.h"

namespace {

void createCharacterTabs() {
    GameCanvas::AllInfo->addMoreTab(
        mVector<Ref<MainTabNew>>({makeRef<TabBag>("Hành Trang"), makeRef<TabMySeftNew>("Trang Bị"),
                                  makeRef<TabInfoChar>("Thông tin"), makeRef<TabSkill>("Kỹ năng")}));
}

// Centres the list windows: with hw at 160 and a width of 240, xGui is 160 - 120 = 40. indexSize
// keeps its larger default of 28 unless the canvas is small.
void layOutLists() {
    if (GameScr::isSmallCanvas()) GameScr::indexSize = 20;
    GameScr::widthGui = 240;
    GameScr::xGui = GameCanvas::hw - GameScr::widthGui / 2;
    GameScr::yGui = 50;
    NodeChat::wnode = GameScr::widthGui - 10;
}

}  // namespace

Ref<Scroll> GameScr::scrMain = makeRef<Scroll>();

GameScr::GameScr(bool /*isInit*/) {
    qShortQuest = makeRef<QShortQuest>();
    guiChatClanWorld = makeRef<GuiChatClanWorld>(5 - FatherChat::popw, GameCanvas::h - FatherChat::poph + 7,
                                                 Array<std::string>{"World", "Clan"});
    guiContact = makeRef<GuiContact>(GameCanvas::hw, GameCanvas::hh);
    // Lets isCurrent recognise this screen through the base pointer.
    isGameScr = true;
    InitGameScr();
}

void GameScr::InitGameScr() {
    Service::gI()->requestFriendList(Type_Friend::LIST, Char::myChar()->charID);
    Res::init();
    guiMain = makeRef<GuiMain>();
    Service::gI()->requestMenuShop();
    Service::gI()->requestShop(0);
    createCharacterTabs();
    layOutLists();
    initCommand();
}

Ref<GameScr> GameScr::gI() {
    // The instance is stored only after its constructor has returned, so nothing that runs during
    // construction may call gI: it would still find none and build another.
    if (!GameCanvas::gameScr) GameCanvas::gameScr = makeRef<GameScr>(false);
    return GameCanvas::gameScr;
}

bool GameScr::isCurrent() {
    return GameCanvas::currentScreen && GameCanvas::currentScreen->isGameScr;
}

void GameScr::switchToMe() {
    tScreen::switchToMe();
    // Through the bar, which would otherwise keep the input for a window that is gone.
    if (isBag) guiMain->menuIcon->closeWindows();
    isBag = false;
    Mob::arrMobTemplate.clear();
    GameCanvas::loadBG(TileMap::tileID);
    loadMapFiles();
    vCharInMap.removeAllElements();
    TField::resumeLineLeftByMapChange();
}

void GameScr::loadMapFiles() {
    TileMap::loadimgTile(TileMap::tileID);
    TileMap::loadMapfile(TileMap::mapID);
    TileMap::loadMap(TileMap::tileID);
    Laroi::load();
    loadMapItem();
    loadMapTable(TileMap::mapID);
}

void GameScr::resume() {
    tScreen::switchToMe();
}

// The size is tested before the insertion, so the list can reach 513 entries: 512 others and the
// own character. No check is made for a charID already listed.
void GameScr::addPlayer(const Ref<Char>& player) {
    // The own character is listed too.
    if (vCharInMap.size() <= kMaxPlayers) vCharInMap.addElement(player);
}

// Empty when no entry matches, so the result has to be tested before use.
Ref<Char> GameScr::findCharInMap(std::int16_t charId) {
    return vCharInMap.find([charId](const Ref<Char>& c) { return c->charID == charId; });
}

// A dead monster still in the list is found too; isTarget tells whether it can be attacked.
Ref<Mob> GameScr::findMobInMap(std::int16_t mobId) {
    return vMob.find([mobId](const Ref<Mob>& mob) { return mob->mobId == mobId; });
}

void GameScr::addEffectKillMobAttack(const Ref<Mob>& m, const Ref<Char>& c, int idEffect, std::int8_t ideffsub) {
    veffClient.addElement(makeRef<EffectKill>(idEffect, m, c, ideffsub));
}
