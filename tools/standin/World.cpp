#include "standin/World.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace standin {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemKind, id, name, description, type, icon, level, price, bonus, coins,
                                                look)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Stack, item, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Skill::Level, characterLevel, damage, mana)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Skill, id, name, description, animation, cooldownSeconds, reach, magic,
                                                splash, levels)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MonsterKind::Loot, item, percent)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MonsterKind, id, name, level, health, damage, experience, magic, fierce,
                                                loot)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Villager, id, name, greeting, look, avatar)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Map::Spot, id, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Map, id, name, tileSet, floor, monsters, villagers)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Shop, name, items)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Quest, name, description, giver, receiver, offer, thanks, task, monster,
                                                item, count, coins, gold, experience, gifts)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CompanionRole, name, look, level, x, gift, greeting, tips)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Rules, base, perLevel, perPoint, pointsPerLevel, experiencePerLevel,
                                                zones, coins, bag, worn, welcome)

namespace {

constexpr const char* kBuiltIn =
#include "world.json.inc"
    ;

// Item types as the client knows them.
constexpr int kLastWeapon = 11;
constexpr int kWeaponSlot = 5;
const std::map<int, int> kSlotOfType{{19, 0}, {18, 1}, {15, 2}, {13, 3}, {ItemKind::kCoat, 4},
                                     {16, 6}, {17, 7}, {14, 9}};
constexpr int kHealthPotion = 22;
constexpr int kFood = 24;
constexpr int kManaPotion = 25;
// What the client can hold.
constexpr std::size_t kMaxSkills = 15;
constexpr std::size_t kMaxShops = 5;
constexpr std::size_t kMaxQuests = 128;
// The client treats these villagers in ways of its own.
constexpr int kReservedVillagers[]{0, 13, 34};

template <class Entry>
std::map<int, Entry> byId(const nlohmann::json& list) {
    std::map<int, Entry> entries;
    for (const auto& entry : list) entries[entry.at("id")] = entry.get<Entry>();
    return entries;
}

void require(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error("the world needs " + what);
}

template <class Entry>
void requireId(const std::map<int, Entry>& entries, int id, const std::string& kind) {
    require(entries.contains(id), kind + " " + std::to_string(id));
}

void checkItems(const World& world) {
    std::vector<int> ids = world.rules.worn;
    ids.push_back(world.companion.gift);
    for (const Stack& stack : world.rules.bag) ids.push_back(stack.item);
    for (const Shop& shop : world.shops) ids.insert(ids.end(), shop.items.begin(), shop.items.end());
    for (const auto& [id, monster] : world.monsters) {
        for (const auto& loot : monster.loot) ids.push_back(loot.item);
    }
    for (const Quest& quest : world.quests) {
        if (quest.item != kNone) ids.push_back(quest.item);
        for (const Stack& gift : quest.gifts) ids.push_back(gift.item);
    }
    for (int id : ids) requireId(world.items, id, "item");
    for (int id : world.rules.worn) require(world.items.at(id).wornSlot() != kNone, "worn items that can be worn");
    // The client wears it at every map entry.
    require(world.items.contains(0) && world.items.at(0).wornSlot() == kWeaponSlot, "a weapon as item 0");
}

void check(const World& world) {
    checkItems(world);
    require(!world.maps.empty() && world.rules.zones > 0, "a map and a zone");
    require(world.rules.experiencePerLevel > 0, "experience per level");
    require(!world.companion.tips.empty(), "a tip for the companion to give");
    require(!world.skills.empty() && world.skills.size() <= kMaxSkills, "one to 15 skills");
    require(world.shops.size() <= kMaxShops, "five shops at most");
    require(world.quests.size() <= kMaxQuests, "128 quests at most");
    for (int id : kReservedVillagers) require(!world.villagers.contains(id), "no villager " + std::to_string(id));
    int nextSkill = 0;
    for (const Skill& skill : world.skills) {
        require(skill.id == nextSkill++ && skill.levels.size() > 1, "skills numbered from 0, with two levels or more");
    }
    for (const auto& [id, map] : world.maps) {
        for (const Map::Spot& spot : map.monsters) requireId(world.monsters, spot.id, "monster");
        for (const Map::Spot& spot : map.villagers) requireId(world.villagers, spot.id, "villager");
    }
    for (const Quest& quest : world.quests) {
        requireId(world.villagers, quest.giver, "villager");
        requireId(world.villagers, quest.receiver, "villager");
        if (quest.monster != kNone) requireId(world.monsters, quest.monster, "monster");
    }
}

void standOnFloor(std::vector<Map::Spot>& spots, int floor) {
    for (Map::Spot& spot : spots) {
        if (spot.y == kNone) spot.y = floor;
    }
}

}  // namespace

bool ItemKind::isPotion() const {
    return type == kHealthPotion || type == kFood || type == kManaPotion;
}

int ItemKind::wornSlot() const {
    if (type <= kLastWeapon) return kWeaponSlot;
    const auto found = kSlotOfType.find(type);
    return found == kSlotOfType.end() ? kNone : found->second;
}

World World::builtIn() {
    return parse(kBuiltIn);
}

World World::load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    return parse({std::istreambuf_iterator<char>(file), {}});
}

World World::parse(const std::string& json) {
    const auto root = nlohmann::json::parse(json);
    World world;
    root.at("rules").get_to(world.rules);
    root.at("companion").get_to(world.companion);
    world.items = byId<ItemKind>(root.at("items"));
    world.monsters = byId<MonsterKind>(root.at("monsters"));
    world.villagers = byId<Villager>(root.at("villagers"));
    world.maps = byId<Map>(root.at("maps"));
    root.at("skills").get_to(world.skills);
    root.at("shops").get_to(world.shops);
    root.at("quests").get_to(world.quests);
    for (auto& [id, map] : world.maps) {
        standOnFloor(map.monsters, map.floor);
        standOnFloor(map.villagers, map.floor);
    }
    check(world);
    return world;
}

}  // namespace standin
