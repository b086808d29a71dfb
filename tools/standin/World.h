#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace standin {

// In the order of the character window's eight gates.
enum Attribute { kHealth, kAttack, kMagic, kArmour, kWard, kCritical, kSpeed, kMana, kAttributeCount };
using Attributes = std::array<int, kAttributeCount>;

// Part ids of head, body and legs.
using Look = std::array<int, 3>;

inline constexpr int kNone = -1;
inline constexpr int kBagSlots = 30;
inline constexpr int kWornSlots = 13;

struct ItemKind {
    static constexpr int kCoat = 12;

    bool isPotion() const;
    // kNone for what cannot be worn.
    int wornSlot() const;

    int id = 0;
    std::string name;
    std::string description;
    int type = 0;
    int icon = 0;
    int level = 1;
    int price = 0;
    // What equipment adds, or what a potion restores.
    Attributes bonus{};
    // A purse turns into this many coins when it is picked up.
    int coins = 0;
    Look look{kNone, kNone, kNone};
};

struct Stack {
    int item = kNone;
    int count = 1;
};

struct Skill {
    struct Level {
        int characterLevel = 1;
        int damage = 0;
        int mana = 0;
    };

    int id = 0;
    std::string name;
    std::string description;
    // Also the square icon.
    int animation = 0;
    int cooldownSeconds = 0;
    // With the skill on its attack button, the client aims by itself at monsters within 40 * (reach + 1) pixels.
    int reach = 3;
    bool magic = false;
    // Monsters this near to the target are hit as well.
    int splash = 0;
    std::vector<Level> levels;
};

struct MonsterKind {
    struct Loot {
        int item = 0;
        int percent = 0;
    };

    // Also the picture set.
    int id = 0;
    std::string name;
    int level = 1;
    int health = 1;
    int damage = 0;
    int experience = 0;
    bool magic = false;
    // Attacks whoever comes close, unprovoked.
    bool fierce = false;
    std::vector<Loot> loot;
};

struct Villager {
    int id = 0;
    std::string name;
    std::string greeting;
    // Without a look it is the signpost that lists the zones.
    Look look{kNone, kNone, kNone};
    int avatar = 0;
};

struct Map {
    struct Spot {
        int id = 0;
        int x = 0;
        // The floor when left out.
        int y = kNone;
    };

    int id = 0;
    std::string name;
    int tileSet = 0;
    int floor = 0;
    std::vector<Spot> monsters;
    std::vector<Spot> villagers;
};

struct Shop {
    std::string name;
    std::vector<int> items;
};

// Quests are taken one after the other. One without a monster or an item only asks for a visit to the receiver.
struct Quest {
    std::string name;
    std::string description;
    int giver = 0;
    int receiver = 0;
    std::vector<std::string> offer;
    std::vector<std::string> thanks;
    std::string task;
    int monster = kNone;
    int item = kNone;
    int count = 0;
    int coins = 0;
    int gold = 0;
    int experience = 0;
    std::vector<Stack> gifts;
};

struct CompanionRole {
    std::string name;
    Look look{};
    int level = 1;
    int x = 0;
    // What she offers in a trade.
    int gift = 0;
    std::string greeting;
    std::vector<std::string> tips;
};

struct Rules {
    Attributes base{};
    Attributes perLevel{};
    Attributes perPoint{};
    int pointsPerLevel = 0;
    // Times the level, to reach the next one.
    int experiencePerLevel = 1;
    int zones = 1;
    int coins = 0;
    std::vector<Stack> bag;
    std::vector<int> worn;
    std::string welcome;
};

// Everything that stays the same while the servers run. Play starts on the first map.
struct World {
    // Each throws for a world that is malformed or refers to something it does not have.
    static World builtIn();
    static World load(const std::string& path);
    static World parse(const std::string& json);

    Rules rules;
    CompanionRole companion;
    std::map<int, ItemKind> items;
    std::map<int, MonsterKind> monsters;
    std::map<int, Villager> villagers;
    std::map<int, Map> maps;
    // In these three, an entry's id is its position.
    std::vector<Skill> skills;
    std::vector<Shop> shops;
    std::vector<Quest> quests;
};

}  // namespace standin
