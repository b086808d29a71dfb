#pragma once

#include <cstdint>
#include <string>

#include "core/Ref.h"
#include "support/FakeRoomServer.h"
#include "support/GameDriver.h"

class Char;
class GameScr;
class GuiMain;
class Item;
class ItemMap;
class ItemTemplate;
class MenuIcon;
class Mob;
class Npc;
class SkillTemplate;

// Puts the real client into a map of the real pack, without servers. Positions are map pixels.
class WorldDriver : public GameDriver {
public:
    // The floor of the village, map 0, is free from x 80 to 790.
    static constexpr int kFloorY = 408, kStartX = 400;
    static constexpr int kOwnId = 1;
    // Learned, and in quick slots 0 and 1. The slash is free and always ready; the bolt costs 10 and rests 2 seconds.
    static constexpr int kSlash = 0, kFireBolt = 1;
    // Item templates.
    static constexpr std::int16_t kSword = 1, kHealthPotion = 2, kManaPotion = 3;
    static constexpr int kBagSize = 30;

    // Call after startGame(). The own character "Hero" then stands at kStartX with 100 of 100 hit points and mana
    // and an empty bag; the icon bar has slid away, and no request is waiting. Maps 0 to 2 exist.
    void enterWorld(int mapId = 0);

    static Ref<Char> me();
    static Ref<GameScr> screen();
    static Ref<GuiMain> hud();
    static Ref<MenuIcon> iconBar();
    // The ground under x in the current map.
    static int floorAt(int x);

    // Each stands on the floor and is listed in the map.
    static Ref<Mob> addMonster(int id, int x, int kind = 1);
    static Ref<Char> addPlayer(int id, int x, const std::string& name = "Friend");
    static Ref<Npc> addNpc(int id, int x, const std::string& name = "Elder");
    static Ref<ItemMap> addGroundItem(int id, int x, std::int16_t templateId = kSword);
    static Ref<Item> addBagItem(int index, std::int16_t templateId, int quantity = 1);
    static Ref<ItemTemplate> addItemTemplate(std::int16_t id, std::int8_t type, const std::string& name, int icon);
    // Learned at its only level. `animation` runs from 1 to 5, and `cooldown` is in seconds.
    static Ref<SkillTemplate> addSkill(int id, const std::string& name, int animation, int mana, int cooldown);

    // Sets the own character down on the floor, with the camera on it.
    void standAt(int x);
    void tapWorld(int x, int y);
    // Taps the portrait and lets the bar slide in.
    void showIconBar();

    // Keeps the moves, attacks and pick-ups that the client sends.
    FakeRoomServer roomServer;
};
