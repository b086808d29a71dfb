/*
 * Moves the player to a new map or to another zone of the same map, and keeps the map names and
 * zone crowding that the server sends. A map change empties the world, reads the payload section
 * by section into the shared lists of GameScr, TileMap and Mob, loads the packaged map files in
 * between, and then shows the download screen. A zone change keeps the map and its exits, resets
 * the monsters and clears the ground items and other characters. Both end in finishArrival, which
 * needs the own position to have been read.
 */
#include <utility>

#include "account/screens/DownloadImageScreen.h"
#include "account/screens/XinChoScreen.h"
#include "app/GameCanvas.h"
#include "core/CRes.h"
#include "core/Music.h"
#include "core/ScopeExit.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "graphics/SmallImage.h"
#include "net/Controller.h"
#include "net/Message.h"
#include "net/Service.h"
#include "net/effects/ItemEffects.h"
#include "net/incoming/Incoming.h"
#include "platform/Log.h"
#include "windows/screens/KhuScreen.h"
#include "world/character/Char.h"
#include "world/effect/Effect2.h"
#include "world/item/ItemMap.h"
#include "world/map/TileMap.h"
#include "world/map/Waypoint.h"
#include "world/monster/Mob.h"
#include "world/monster/MobTemplate.h"
#include "world/scenery/BgItem.h"

namespace {

constexpr int kFirstMapTune = 1, kLastMapTune = 3;
constexpr float kMapTuneVolume = 0.3F;

struct Box {
    int minX, minY, maxX, maxY;
};

Box readBox(myReader& in) {
    // Braces evaluate their values from left to right, so the four reads match the payload. The
    // same reads as arguments of a call in parentheses would have no fixed order.
    return {in.readShort(), in.readShort(), in.readShort(), in.readShort()};
}

void readOwnPosition(myReader& in) {
    const int x = in.readShort();
    const int y = in.readShort();
    Char::myChar()->moveMainChar(x, y);
}

// Open windows stay open and in use, so that a trade goes on; they keep the input, or the world under them
// would take their taps.
void resetHud() {
    const Ref<GuiMain> hud = GameScr::gI()->guiMain;
    hud->moveClose = false;
    if (!MenuIcon::lastTab.empty()) return;
    hud->menuIcon->indexpICon = MenuIcon::kNone;
    MenuIcon::isShowTab = false;
}

// The own character goes back in at once, because code that walks this list, such as
// findOrAddCharacter, expects to meet it there.
void keepOnlyOwnCharacter() {
    GameScr::vCharInMap.removeAllElements();
    GameScr::vCharInMap.addElement(Char::myChar());
}

// The readers of a map append to these lists, so what is left in them would show up in the next
// map.
void emptyWorld() {
    GameScr::vNpc.removeAllElements();
    TileMap::vGo.removeAllElements();
    GameScr::vMob.removeAllElements();
    GameScr::vItemMap.removeAllElements();
    GameScr::vNhatItemMap.removeAllElements();
    keepOnlyOwnCharacter();
}

void readMapIdentity(myReader& in) {
    TileMap::mapID = in.readShort();
    Effect2::vEffect2.removeAllElements();
    // The name is looked up by the id just read, in the table that onMapTemplates fills.
    TileMap::mapName = TileMap::listNameAllMap.get(TileMap::mapID);
    TileMap::zoneID = in.readByte();
}

void readExits(myReader& in) {
    const int count = in.readShort();
    for (int i = 0; i < count; ++i) {
        const int target = in.readShort();
        const Box box = readBox(in);
        TileMap::vGo.addElement(makeRef<Waypoint>(target, box.minX, box.minY, box.maxX, box.maxY));
    }
}

// The table outlives this map, so only a whole one replaces it.
void readTileTypes(myReader& in) {
    // Sets hold groups, and a group is an int type, a tile count and that many tile bytes. One set
    // with one group of type 4 and the tiles 7 and 9 gives types[0][0] = 4 and tiles[0][0] = {7,
    // 9}.
    const int setCount = in.readByte();
    Array<Array<int>> types(setCount);
    Array<Array<Array<int>>> tiles(setCount);
    for (int set = 0; set < setCount; ++set) {
        const int groupCount = in.readByte();
        types[set].resize(groupCount);
        tiles[set].resize(groupCount);
        for (int group = 0; group < groupCount; ++group) {
            types[set][group] = in.readInt();
            tiles[set][group].resize(in.readByte());
            for (int& tile : tiles[set][group]) tile = in.readByte();
        }
    }
    TileMap::tileType = std::move(types);
    TileMap::tileIndex = std::move(tiles);
}

void loadPackagedMap() {
    GameScr::loadMapFiles();
    TileMap::vItemBg.removeAllElements();
    BgItem::imgPathLoad.clear();
    Mob::imgMob.clear();
}

Array<int> decorationImageIds() {
    Array<int> ids;
    // An empty entry becomes 0 instead of being left out, so the list keeps its length and order:
    // 5, empty, 9 gives 5, 0, 9.
    for (const Ref<BgItem> decoration : TileMap::vCurrItem) ids.push_back(decoration ? decoration->idImage : 0);
    return ids;
}

Ref<Mob> readMonster(myReader& in) {
    const int id = in.readByte();
    const int imageId = in.readShort();
    const int hp = in.readInt();
    const int level = in.readByte();
    const int maxHp = in.readInt();
    const int x = in.readShort();
    const int y = in.readShort();
    const Box box = readBox(in);
    // The image id is second in the payload but last in the constructor, and the maximum health
    // comes after the level in both.
    return makeRef<Mob>(id, hp, level, maxHp, x, y, box.minX, box.minY, box.maxX, box.maxY, imageId);
}

// Each kind's frames are filled in as its monsters first need them.
void readMonsters(myReader& in) {
    const int count = in.readByte();
    // A negative count would pass the loop as if there were no monsters. Throwing before the clear
    // keeps the old templates.
    if (count < 0) throwBadSize(count);
    Mob::arrMobTemplate.clear();
    for (int i = 0; i < count; ++i) {
        const Ref<Mob> mob = readMonster(in);
        auto kind = makeRef<MobTemplate>();
        kind->idloadimage = static_cast<std::int16_t>(mob->idloadimage);
        Mob::arrMobTemplate.put(mob->idloadimage, kind);
        GameScr::vMob.addElement(mob);
    }
}

void readGroundItems(myReader& in) {
    const int count = in.readShort();
    for (int i = 0; i < count; ++i) {
        const int id = in.readInt();
        const std::int16_t templateId = in.readShort();
        const int x = in.readShort();
        const int y = in.readShort();
        ItemEffects::putOnGround(makeRef<ItemMap>(id, templateId, x, y));
    }
}

// The new game screen's bar starts bare. The old bar's windows are closed as its close button would close them, so
// that a trade among them is called off rather than left running for the partner with nothing on this side.
void replaceGameScreen() {
    // The windows belong to the old screen's bar, so they must be closed before the assignment
    // lets go of it.
    if (GameCanvas::gameScr) GameCanvas::gameScr->guiMain->menuIcon->closeWindows();
    GameCanvas::gameScr = makeRef<GameScr>(true);
}

// The camera is loaded from the own character's position, so both callers read that position
// first.
void finishArrival() {
    const Ref<Char> own = Char::myChar();
    Char::ischangingMap = false;
    own->statusMe = Char::A_FALL;
    GameScr::loadCamera(true, own->cx, own->cy);
    GameCanvas::endDlg();
}

}  // namespace

void Incoming::onChangeMap(Message& msg) {
    myReader& in = msg.reader();
    resetHud();
    emptyWorld();
    Char::ischangingMap = true;
    // Also on a failure, which would otherwise hold the player still for good.
    const ScopeExit unfreeze([] { Char::ischangingMap = false; });

    readMapIdentity(in);
    readExits(in);
    readOwnPosition(in);
    Char::myChar()->statusMe = Char::A_FALL;
    TileMap::tileID = in.readByte();
    readTileTypes(in);
    // This clears the monster images, and the monsters of the new map are read after it.
    loadPackagedMap();
    const Array<int> imageIds = decorationImageIds();
    readMonsters(in);
    // Ground items are the last section, so no later read depends on where a failed one stopped.
    guarded("ground items of a map", [&] { readGroundItems(in); });

    Service::gI()->requestinventory();
    // A change of map during play keeps the screen and its open windows; a new screen is made when
    // another one is showing.
    if (!GameScr::isCurrent()) replaceGameScreen();
    DownloadImageScreen::gI()->switchToMe(SmallImage::ID_ADD_MAPOJECT, imageIds);
    finishArrival();
    Music::play(CRes::random(kFirstMapTune, kLastMapTune + 1), kMapTuneVolume);
}

// Both payload reads come before the lists are touched, so a short message leaves monsters, items
// and characters as they were.
void Controller::ChangeKhu(Message& msg) {
    myReader& in = msg.reader();
    TileMap::zoneID = in.readByte();
    readOwnPosition(in);

    for (const Ref<Mob> mob : GameScr::vMob) mob->ResetToDie();
    GameScr::vItemMap.removeAllElements();
    keepOnlyOwnCharacter();
    // The flag is set before the switch, so the waiting screen finds it when it is shown.
    XinChoScreen::isChangeKhu = true;
    XinChoScreen::gI()->switchToMe();
    finishArrival();
}

void Controller::ThongTinKhu(Message& msg) {
    myReader& in = msg.reader();
    // The first byte is the number of zones and sizes the buffer, which the read then fills with
    // one byte for each zone.
    Bytes crowdLevels(in.readByte());
    in.read(crowdLevels);
    KhuScreen::gI()->showZones(std::move(crowdLevels));
}

void Incoming::onMapTemplates(Message& msg) {
    myReader& in = msg.reader();
    const int count = in.readShort();
    for (int i = 0; i < count; ++i) {
        const int id = in.readShort();
        // An unused short lies between id and name and must be read past. Names are added to the
        // table, which is not emptied first.
        in.readShort();
        TileMap::listNameAllMap.put(id, in.readUTF());
    }
}
