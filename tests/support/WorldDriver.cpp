/*
 * Fills the client's class-wide lists and templates by hand, where a server's messages would
 * otherwise do it. enterWorld() reads the packaged data, outfits the own character, selects the
 * map and settles the camera, and then throws away the requests this caused. The add functions
 * place things through floorAt(), which reads the current map, so they belong after enterWorld().
 */
#include "support/WorldDriver.h"

#include <stdexcept>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/QuickSlot.h"
#include "game/hud/GuiMain.h"
#include "graphics/SmallImage.h"
#include "net/Session_ME.h"
#include "ui/Command.h"
#include "world/item/Item.h"
#include "world/item/ItemMap.h"
#include "world/item/ItemTemplate.h"
#include "world/item/ItemTemplates.h"
#include "world/map/TileMap.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"
#include "world/npc/NpcTemplate.h"
#include "world/skill/SkillTemplate.h"
#include "world/skill/SkillTemplates.h"

namespace {

// Indexed by map id: maps 0 and 1 share tile set 7, and map 2 takes 9. A further map needs an
// entry here.
const Array<int> kTileSetOfMap = {7, 7, 9};
constexpr int kSlideFrames = 12, kCameraFrames = 30;
// Ids of the pack; see docs/assets.md.
constexpr int kFirstRoundIcon = 844, kElderHead = 12, kNpcBelowFloor = 28;

void readPackagedData() {
    GameScr::readArrow();
    GameScr::readEfect();
    SmallImage::readImage();
    GameScr::readPart();
    GameScr::readSkill();
}

// Gives the own character and other players the same level, points and look, so that they differ
// by id and name alone.
void describe(Char& character, int id, const std::string& name) {
    character.charID = id;
    character.cName = name;
    character.clevel = 1;
    character.cHP = character.cMaxHP = character.cMP = character.cMaxMP = 100;
    character.head = 0;
    character.body = 1;
    character.leg = 2;
}

void equipOwnCharacter() {
    const Ref<Char> me = Char::myChar();
    describe(*me, WorldDriver::kOwnId, "Hero");
    // The slots start out null; addBagItem() fills them by index, which must stay below kBagSize.
    me->arrItemBag = Array<Ref<Item>>(WorldDriver::kBagSize);
    me->hasBag = true;
    GameScr::currentCharViewInfo = me;

    WorldDriver::addSkill(WorldDriver::kSlash, "Slash", 1, 0, 0);
    WorldDriver::addSkill(WorldDriver::kFireBolt, "Fire bolt", 2, 10, 2);
    me->mQuickslot[0]->setIsSkill(WorldDriver::kSlash, false);
    me->mQuickslot[1]->setIsSkill(WorldDriver::kFireBolt, false);

    WorldDriver::addItemTemplate(WorldDriver::kSword, Item::TYPE_KIEM, "Sword", 20);
    WorldDriver::addItemTemplate(WorldDriver::kHealthPotion, Item::TYPE_BLOOD, "Health potion", 30);
    WorldDriver::addItemTemplate(WorldDriver::kManaPotion, Item::TYPE_MP, "Mana potion", 31);
}

}  // namespace

void WorldDriver::enterWorld(int mapId) {
    readPackagedData();
    equipOwnCharacter();

    TileMap::mapID = static_cast<std::int16_t>(mapId);
    TileMap::tileID = kTileSetOfMap[mapId];
    GameScr::loadCamera(true, -1, -1);
    GameScr::gI()->switchToMe();
    GameScr::vCharInMap.addElement(me());
    // standAt() measures the floor of the current map and runs frames, so it follows the map's
    // selection and the switch to the game screen.
    standAt(kStartX);
    // Entering and the frames just run may have sent something. Dropping it on both routes lets a
    // test's first take hold its own requests alone.
    Session_ME::dropQueuedRequests();
    roomServer.take();
}

Ref<Char> WorldDriver::me() {
    return Char::myChar();
}

Ref<GameScr> WorldDriver::screen() {
    return GameCanvas::gameScr;
}

Ref<GuiMain> WorldDriver::hud() {
    return screen()->guiMain;
}

Ref<MenuIcon> WorldDriver::iconBar() {
    return hud()->menuIcon;
}

int WorldDriver::floorAt(int x) {
    // Goes up from the bottom row a tile at a time and stops at the first ground, so where a ledge
    // hangs over the floor, the floor wins.
    for (int y = TileMap::pxh - TileMap::size; y >= 0; y -= TileMap::size) {
        if (TileMap::isGround(x, y)) return y;
    }
    throw std::runtime_error("no floor at x " + std::to_string(x));
}

Ref<Mob> WorldDriver::addMonster(int id, int x, int kind) {
    const int y = floorAt(x);
    // The two further points lie 40 pixels to either side at the same height: x 400 gives 360 and
    // 440.
    auto mob = makeRef<Mob>(id, 100, 1, 100, x, y, x - 40, y, x + 40, y, kind);
    mob->mobName = "Monster";
    GameScr::vMob.addElement(mob);
    return mob;
}

Ref<Char> WorldDriver::addPlayer(int id, int x, const std::string& name) {
    auto player = makeRef<Char>();
    describe(*player, id, name);
    player->moveMainChar(x, floorAt(x));
    GameScr::vCharInMap.addElement(player);
    return player;
}

Ref<Npc> WorldDriver::addNpc(int id, int x, const std::string& name) {
    auto look = makeRef<NpcTemplate>();
    look->npcTemplateId = id;
    look->name = name;
    // Head, body and leg are consecutive ids: 12, 13 and 14.
    look->headId = kElderHead;
    look->bodyId = kElderHead + 1;
    look->legId = kElderHead + 2;
    look->contendChat = "Good day.";
    Npc::arrNpcTemplate.put(id, look);

    // The y passed lies 28 pixels below the floor, which makes 436 in the village, where the floor
    // is at 408.
    auto npc = makeRef<Npc>(x, floorAt(x) + kNpcBelowFloor, id, 0);
    npc->npcId = id;
    GameScr::vNpc.addElement(npc);
    return npc;
}

Ref<ItemMap> WorldDriver::addGroundItem(int id, int x, std::int16_t templateId) {
    auto item = makeRef<ItemMap>(id, templateId, x, floorAt(x));
    GameScr::vItemMap.addElement(item);
    return item;
}

Ref<Item> WorldDriver::addBagItem(int index, std::int16_t templateId, int quantity) {
    auto item = makeRef<Item>();
    // The template must have been added under this id beforehand.
    item->template_ = ItemTemplates::get(templateId);
    item->itemId = templateId;
    item->typeUI = Item::UI_BAG;
    item->indexUI = index;
    item->quantity = quantity;
    // Replaces whatever the slot held.
    me()->arrItemBag[index] = item;
    return item;
}

Ref<ItemTemplate> WorldDriver::addItemTemplate(std::int16_t id, std::int8_t type, const std::string& name, int icon) {
    auto kind = makeRef<ItemTemplate>(id, type, 0, name, "", 1, icon, 0, false);
    ItemTemplates::add(kind);
    return kind;
}

Ref<SkillTemplate> WorldDriver::addSkill(int id, const std::string& name, int animation, int mana, int cooldown) {
    constexpr std::int16_t kRange = 60;
    auto skill = makeRef<SkillTemplate>(id, name, animation, 0, 1, 0, 0, kRange, name);
    // Comes before the writes to index 0 of the level arrays below. That index is the skill's one
    // level, and `level` 0 selects it.
    skill->khoitaoLevel(1);
    skill->level = 0;
    skill->ideff = animation;
    // Animation 1 takes icon 844 and animation 5 takes 848.
    skill->iconTron = kFirstRoundIcon + animation - 1;
    skill->mphao[0] = static_cast<std::int16_t>(mana);
    skill->cooldown[0] = cooldown;
    skill->rangelv[0] = kRange;
    SkillTemplates::add(skill);
    return skill;
}

void WorldDriver::standAt(int x) {
    me()->moveMainChar(x, floorAt(x));
    me()->statusMe = Char::A_STAND;
    GameScr::loadCamera(true, -1, -1);
    // The frames let the camera come to rest, since tapWorld() subtracts its position.
    tick(kCameraFrames);
}

void WorldDriver::tapWorld(int x, int y) {
    // Turns map pixels into screen pixels: with the camera at x 100, map x 400 is tapped at 300.
    tap(x - GameScr::cmx, y - GameScr::cmy);
}

void WorldDriver::showIconBar() {
    tap(*hud()->bntCharBoard);
    tick(kSlideFrames);
}
