/*
 * Turns the state of the world, characters, monsters and loot into packets for the client, one
 * function per message. A function opens a Packet with its command, appends the fields in wire
 * order and returns it; sending is left to the caller, and no game state changes here. Fields
 * carry no names or tags, so order and width are the whole contract. Some entries grow with their
 * kind or state, and a reader has to follow the same conditions.
 */
#include "standin/wire/GameMessages.h"

namespace standin::GameMessages {
namespace {

// The first byte tells apart layouts that share a command: Op::Item opens with 5 for the item
// kinds and with 0 for somebody's worn items.
constexpr int kWornItems = 0;
constexpr int kBagItems = 3;
constexpr int kItemKinds = 5;
constexpr int kPlayer = 0;
constexpr int kMonster = 1;
constexpr int kCornerNotice = 3;
// Added to a skill's animation number to get its icon: animation 2 shows icon 845.
constexpr int kFirstRoundIcon = 843;
// The client raises a villager by 20 and draws his feet 8 higher than a player's.
constexpr int kVillagerDrop = 28;

constexpr std::uint8_t kBlankPng[]{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
                                   0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                                   0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78,
                                   0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x0D, 0x0A, 0x2D, 0xB4, 0x00,
                                   0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

}  // namespace

Packet itemKinds(const World& world) {
    Packet out(Op::Item);
    out.i8(kItemKinds).i16(std::ssize(world.items));
    for (const auto& [id, item] : world.items) {
        // The look is kept as head, body, legs but sent body first. Only a coat goes on with legs
        // and head, so the reader needs the type sent earlier to know where the entry ends.
        const auto [head, body, legs] = item.look;
        const int anyGender = kNone, anyClass = kNone, anyCountry = kNone;
        out.i16(id).i8(item.type).i8(anyGender).text(item.name).text(item.description).i8(item.level);
        out.i16(item.icon).i8(false).i64(item.price).i8(anyClass).i8(anyCountry).i16(body);
        if (item.type == ItemKind::kCoat) out.i16(legs).i16(head);
    }
    return out;
}

Packet skills(const World& world) {
    Packet out(Op::Skills);
    out.i16(std::ssize(world.skills));
    // No skill here is a buff, has a side effect or costs health: those are the zeros.
    for (const Skill& skill : world.skills) {
        const int targets = 1;
        out.i8(skill.id).i16(skill.animation).i16(kFirstRoundIcon + skill.animation).text(skill.name).i8(0);
        out.text(skill.description).i8(targets).i8(0).i8(0).i16(skill.reach).i16(skill.animation);
        out.i8(skill.levels.size());
        for (const Skill::Level& level : skill.levels) {
            // Cooldown and reach belong to the skill, but the layout has them per level, so each
            // level repeats them.
            out.i16(level.characterLevel).i16(level.mana).i32(skill.cooldownSeconds);
            out.i32(0).i8(0).i16(0).i16(0).i16(0).i8(targets).i16(skill.reach).i16(level.damage);
        }
    }
    return out;
}

Packet mapNames(const World& world) {
    Packet out(Op::MapNames);
    out.i16(std::ssize(world.maps));
    for (const auto& [id, map] : world.maps) out.i16(id).i16(0).text(map.name);
    return out;
}

Packet villagerKinds(const World& world) {
    Packet out(Op::VillagerKinds);
    out.i8(world.villagers.size());
    for (const auto& [id, villager] : world.villagers) {
        out.i16(id).text(villager.name);
        // The parts go without a count, so both sides must agree on their number.
        for (int part : villager.look) out.i16(part);
        out.text(villager.greeting).i16(villager.avatar);
    }
    return out;
}

Packet shopTabs(const World& world) {
    Packet out(Op::ShopTabs);
    out.i8(world.shops.size());
    // A tab's id is its place in world.shops, the same index shopItems() looks up, so reordering
    // the shops renumbers them.
    int id = 0;
    for (const Shop& shop : world.shops) out.i8(id++).text(shop.name).text("");
    return out;
}

Packet shopItems(const World& world, int shop) {
    const std::vector<int>& items = world.shops.at(shop).items;
    Packet out(Op::Shop);
    out.i8(shop).i16(std::ssize(items));
    for (int item : items) out.i16(item);
    return out;
}

Packet blankImage(int id, bool ofMonster) {
    Packet out(Op::Image);
    out.i8(ofMonster).i32(id);
    // A monster's picture comes as a list of frames.
    if (ofMonster) out.i8(1).i32(sizeof kBlankPng);
    // A plain picture carries no length; the frame's size bounds it. That makes 1 + 4 + 67 = 72
    // bytes, or 77 with a monster's frame count and length.
    return out.raw(kBlankPng);
}

Packet profile(const Character& player) {
    Packet out(Op::Profile);
    out.i16(player.id).text(player.name).i8(player.profession).i8(player.gender);
    out.i16(player.level).i8(player.experiencePercent());
    out.i32(player.health).i32(player.total(kHealth)).i32(player.mana).i32(player.total(kMana));
    for (int i = 0; i < kAttributeCount; ++i) out.i32(player.own(i));
    out.i32(player.freePoints).i16(kAttributeCount);
    for (int i = 0; i < kAttributeCount; ++i) out.i8(i).i32(player.bonus(i));
    return out;
}

Packet studiedSkills(const Character& player) {
    Packet out(Op::Study);
    out.i16(std::ssize(player.skillLevels));
    for (const auto& [skill, level] : player.skillLevels) out.i8(skill).i16(0).i16(level);
    return out;
}

Packet bag(const Character& player) {
    Packet out(Op::Bag);
    out.i8(kBagItems).i64(player.gold).i64(player.coins).i8(kBagSlots);
    for (int slot = 0; slot < kBagSlots; ++slot) {
        const ItemKind* item = player.bag.item(slot);
        out.i8(0).i16(slot).i16(item ? item->id : kNone);
        // Only potions add a count and an amount, so the reader has to know the item kinds before
        // it can parse a bag. Health and mana share one number: a potion of 50 health and no mana
        // sends 50.
        if (item && item->isPotion()) out.i16(player.bag.count(slot)).i16(item->bonus[kHealth] + item->bonus[kMana]);
    }
    return out;
}

Packet worn(const Character& character) {
    Packet out(Op::Item);
    out.i8(kWornItems).i16(character.id).i8(kWornSlots);
    // Empty slots are sent as kNone, since its position is all that tells an item's slot.
    for (const ItemKind* item : character.worn) out.i16(item ? item->id : kNone);
    return out;
}

// Reports the value as it stands and adds nothing, so the gain has to be applied before the call.
// Whatever is not kHealth is sent as mana.
Packet restored(const Character& character, Attribute healthOrMana, int gain) {
    const bool isHealth = healthOrMana == kHealth;
    Packet out(Op::Update);
    out.i16(character.id).i8(isHealth ? 2 : 3).i32(character.total(healthOrMana));
    return out.i32(isHealth ? character.health : character.mana).i32(gain);
}

Packet playerInfo(const Character& character) {
    Packet out(Op::PlayerInfo);
    return out.i16(character.id).i32(character.total(kHealth)).i32(character.health).i16(character.level);
}

Packet flag(const Character& character) {
    return Packet(Op::Flag).i16(character.id).i8(character.flag);
}

Packet friendList(const Character& player) {
    Packet out(Op::Friend);
    out.i8(FriendStep::List).i8(player.friends.size());
    for (const Character* other : player.friends) {
        out.i8(other->isOnline());
        // An online friend's id goes out twice, an offline one's once, so the entry's length hangs
        // on the byte before.
        if (other->isOnline()) out.i16(other->id);
        out.i16(other->id).text(other->name).i16(other->level);
    }
    return out;
}

// Needs the player to have a place: map, zone and monsters are read through it.
Packet mapChange(const Character& player) {
    const Place& place = *player.place;
    // The client takes exits and ground from its own map files; loot follows when the player has arrived.
    const int exits = 0, tileGroups = 0, loot = 0;
    Packet out(Op::ChangeMap);
    out.i16(place.map->id).i8(place.zone).i16(exits).i16(player.x).i16(player.y);
    out.i8(place.map->tileSet).i8(tileGroups).i8(place.monsters.size());
    for (const Monster& monster : place.monsters) {
        // Here a monster's id has one byte, in the other messages two, so the ids in a place must
        // fit the smaller.
        out.i8(monster.id).i16(monster.kind->id).i32(monster.health).i8(monster.kind->level).i32(monster.kind->health);
        out.i16(monster.x).i16(monster.y);
        out.i16(monster.x - kMonsterPace).i16(monster.y).i16(monster.x + kMonsterPace).i16(monster.y);
    }
    return out.i16(loot);
}

Packet villagers(const Map& map) {
    Packet out(Op::Villagers);
    out.i8(map.villagers.size());
    // A villager standing at y 100 is sent as 128, which the client's own offsets bring back.
    for (const Map::Spot& spot : map.villagers) out.i16(0).i16(spot.x).i16(spot.y + kVillagerDrop).i16(spot.id);
    return out;
}

Packet monsterInfo(const Monster& monster) {
    Packet out(Op::MonsterInfo);
    return out.i16(monster.id).text(monster.kind->name).i32(monster.kind->health).i32(monster.health);
}

Packet monsterDied(const Monster& monster) {
    return Packet(Op::Die).i8(kMonster).i16(monster.id);
}

Packet monsterReturned(const Monster& monster) {
    Packet out(Op::Move);
    return out.i8(kMonster).i16(monster.id).i16(monster.x).i16(monster.y).text(monster.kind->name).i32(monster.health);
}

Packet lootGone(const Loot& loot) {
    return Packet(Op::RemoveLoot).i8(kNone).i16(loot.id);
}

// The health and mana sent are those left now; the damage is reported, not taken off here.
Packet monsterHit(const Character& attacker, const Skill& skill, const Monster& monster, int damage) {
    const int onMonster = 0;
    Packet out(Op::Attack);
    out.i8(kPlayer).i8(onMonster).i16(attacker.id).i16(monster.id).i32(monster.health).i32(attacker.mana).i32(damage);
    return out.i8(skill.id).i8(skill.animation);
}

Packet playerHit(const Character& attacker, const Skill& skill, const Character& victim, int damage) {
    const int onPlayers = 1, victims = 1;
    Packet out(Op::Attack);
    out.i8(kPlayer).i8(onPlayers).i16(attacker.id).i32(attacker.mana);
    return out.i8(victims).i16(victim.id).i32(victim.health).i32(damage).i8(skill.id).i8(skill.animation);
}

// Others are told the id of who came back, the player himself is not. Health and mana take two
// bytes here, not four as in profile(), so both must fit.
Packet revived(const Character& character, bool forOthers) {
    Packet out(Op::Revive);
    out.i8(forOthers);
    if (forOthers) out.i16(character.id);
    return out.i16(character.health).i16(character.mana);
}

Packet notice(const std::string& text) {
    return Packet(Op::Dialog).i8(kCornerNotice).text(text);
}

}  // namespace standin::GameMessages
