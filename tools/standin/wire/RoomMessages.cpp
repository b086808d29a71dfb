/*
 * Turns game state into the frames the room server sends. The functions read the objects passed to
 * them, change nothing and return a RoomFrame that the caller still has to send. Most pair a
 * command name with a RoomObject of keyed values through RoomFrame::reply, while joining, entering
 * and moving use RoomFrame's builders for users and their variables. Lists travel either as an
 * array of records or as one flat object whose keys carry a running number, and the key spelling
 * differs between the flat ones.
 */
#include "standin/wire/RoomMessages.h"

namespace standin::RoomMessages {
namespace {

// Shared by dropped and pickedUp, so a removal carries the same type and id_item as the drop
// before it.
constexpr int kItemCategory = 3;
constexpr int kItemKinds = 5;

// The order is head, body, legs without spaces, so a look of 4, 5, 6 becomes "4,5,6".
std::string partInfo(const Character& character) {
    const auto [head, body, legs] = character.look();
    return std::to_string(head) + "," + std::to_string(body) + "," + std::to_string(legs);
}

// Used by roomJoined and entered alike, so a player found in a place and one who arrives later are
// described by the same keys. moved resends x_position and y_position alone, so those two names
// must stay the same in both.
RoomObject variables(const Character& character) {
    return RoomObject()
        .putInt("id_char", character.id)
        .putText("charname", character.name)
        .putInt("HP", character.health)
        .putInt("MP", character.mana)
        .putText("part_info", partInfo(character))
        .putInt("x_position", character.x)
        .putInt("y_position", character.y);
}

// Fields of the whole skill come first, then one group per level with the level's index at the end
// of the key: two levels give lv_char0, mp0 and so on, then lv_char1, mp1.
RoomObject skillRecord(const Skill& skill) {
    RoomObject record;
    record.putByte("id", skill.id).putText("name", skill.name).putText("des", skill.description);
    record.putByte("idIcon", skill.animation).putByte("ideff", skill.animation).putShort("rangeaeo", skill.reach);
    record.putByte("type", 0).putByte("ntarget", 1).putByte("typebuffSkill", 0).putByte("subEff", 0);
    // Tells the reader how many numbered groups follow. It travels as a byte, so the number of
    // levels has to fit in one.
    record.putByte("size_skill", std::ssize(skill.levels));
    int index = 0;
    for (const Skill::Level& level : skill.levels) {
        const std::string i = std::to_string(index++);
        record.putShort("lv_char" + i, level.characterLevel).putShort("mp" + i, level.mana);
        // Cooldown and reach belong to the skill, not to the level, so the same values repeat in
        // every group.
        record.putInt("cooldown" + i, skill.cooldownSeconds).putShort("nrangeaeo_" + i, skill.reach);
        record.putByte("ntargetlv_" + i, 1).putInt("timebuffSkill" + i, 0).putByte("pcSubEffAppear" + i, 0);
        record.putShort("tExistSubEff" + i, 0).putShort("usehp" + i, 0).putShort("usemp" + i, 0);
    }
    return record;
}

}  // namespace

// An account without characters gives an empty char_list, not a missing one.
RoomFrame characterList(const Account& account) {
    RoomArray list;
    for (const Character* character : account.characters) {
        // The id sent here is the number that select_char brings back as id_char.
        list.push_back(RoomObject()
                           .putInt("id", character->id)
                           .putText("charname", character->name)
                           .putShort("lastLv", character->level)
                           .putByte("gender", character->gender)
                           .putByte("hephai", character->country)
                           .putByte("charclass", character->profession)
                           .putText("part_info", partInfo(*character)));
    }
    return RoomFrame::reply("get_char_list", RoomObject().putArray("char_list", list));
}

RoomFrame creationStatus(bool created) {
    return RoomFrame::reply("create_char", RoomObject().putByte("status", created));
}

// Needs player.place and its map to be set. The player's own record is added apart from
// place.present, so build this before the player joins that list, or users holds the player twice.
// With two others present, users has three records.
RoomFrame roomJoined(const Character& player) {
    const Place& place = *player.place;
    RoomArray users{RoomFrame::userRecord(player.user, variables(player))};
    for (const Character* other : place.present) users.push_back(RoomFrame::userRecord(other->user, variables(*other)));
    return RoomFrame::roomJoined(
        place.map->id, RoomObject().putInt("id_map", place.map->id).putInt("id_tile", place.map->tileSet), users);
}

// Here the index stands before the key, as in 0id_mons and 1id_mons, unlike the skill and item
// keys, where it comes last.
RoomFrame monsters(const Place& place) {
    RoomObject params;
    params.putByte("size_mons", std::ssize(place.monsters));
    // The keys count the monsters from 0, whatever their ids.
    int index = 0;
    for (const Monster& monster : place.monsters) {
        const std::string i = std::to_string(index++);
        // id_mons names this one monster and id_temp_mons its kind. Current health comes from the
        // monster, but the maximum and the level come from the kind.
        params.putShort(i + "id_mons", monster.id).putShort(i + "id_temp_mons", monster.kind->id);
        params.putInt(i + "hp_mons", monster.health).putInt(i + "maxhp_mons", monster.kind->health);
        params.putByte(i + "lv_mons", monster.kind->level);
        params.putShort(i + "x_mons", monster.x).putShort(i + "y_mons", monster.y);
        // The range is centred on where the monster stands when the frame is built: an x of 200
        // gives 200 - kMonsterPace to 200 + kMonsterPace. Both y limits are the same, so the range
        // is a level line.
        params.putShort(i + "minX_mons", monster.x - kMonsterPace).putShort(i + "minY_mons", monster.y);
        params.putShort(i + "maxX_mons", monster.x + kMonsterPace).putShort(i + "maxY_mons", monster.y);
    }
    return RoomFrame::reply("change_map", params);
}

RoomFrame entered(const Character& character) {
    return RoomFrame::userEntered(character.user, variables(character));
}

RoomFrame moved(const Character& character) {
    return RoomFrame::userVariables(character.user,
                                    RoomObject().putInt("x_position", character.x).putInt("y_position", character.y));
}

// Chat goes out under game_control, with chat_map as the inner command, the same word the client
// uses to ask for it.
RoomFrame said(const Character& speaker, const std::string& text) {
    return RoomFrame::reply(
        "game_control",
        RoomObject().putText("command", "chat_map").putInt("id_char", speaker.id).putText("message_chat", text));
}

// Experience is sent as a share of 100: at 40 percent, exp and xp are both 40 and maxxp is 100.
// Maximum health is the computed total.
RoomFrame vitals(const Character& player) {
    RoomObject params;
    params.putShort("id", player.id).putText("name", player.name).putShort("lv", player.level);
    params.putInt("hp", player.health).putInt("maxhp", player.total(kHealth)).putInt("mp", player.mana);
    // The client shows experience with a percent sign.
    params.putByte("exp", player.experiencePercent()).putLong("xp", player.experiencePercent()).putLong("maxxp", 100);
    return RoomFrame::reply("MAIN_CHAR_INFO", params);
}

// xp is the amount gained here, not the percentage that vitals sends under the same key.
RoomFrame experienceGained(const Character& player, int amount) {
    return RoomFrame::reply("XP_CHAR", RoomObject().putShort("id", player.id).putLong("xp", amount));
}

// Reads the level, health and mana as they stand, so the new level must be applied before the
// call.
RoomFrame levelUp(const Character& player) {
    RoomObject params;
    params.putShort("id", player.id).putShort("lv", player.level).putInt("hp", player.health).putInt("mp", player.mana);
    return RoomFrame::reply("LEVEL_UP", params);
}

// hp is the health left, so take the damage off first: a monster with 50 health hit for 20 is sent
// as hp 30, dam 20.
RoomFrame monsterHit(const Character& attacker, const Monster& monster, int damage) {
    RoomObject params;
    params.putByte("type", 0).putByte("type_atk", 0).putShort("id", attacker.id).putShort("id_mons", monster.id);
    return RoomFrame::reply("ATTACK", params.putInt("hp", monster.health).putInt("dam", damage));
}

// Shares the ATTACK command with monsterHit, and type tells them apart: with 1, id is the monster
// and id_be the character struck; with 0, id is the character.
RoomFrame hitByMonster(const Monster& monster, const Character& victim, int damage) {
    RoomObject params;
    params.putByte("type", 1).putShort("id", monster.id).putShort("id_be", victim.id);
    return RoomFrame::reply("ATTACK", params.putInt("hp_be", victim.health).putInt("dam", damage));
}

RoomFrame died(const Character& character) {
    return RoomFrame::reply("CHAR_DEAD", RoomObject().putByte("type", 0).putShort("id", character.id));
}

// id_item is the number of this one piece of loot, which pickedUp repeats; id_temp is the kind of
// item it is.
RoomFrame dropped(const Loot& loot) {
    RoomObject params;
    params.putByte("type", kItemCategory).putShort("id_item", loot.id).putShort("id_temp", loot.item->id);
    // Naming the monster would pile everything up where it stood.
    params.putShort("id_mons", kNone).putShort("x", loot.x).putShort("y", loot.y);
    return RoomFrame::reply("DROP_ITEM", params);
}

RoomFrame pickedUp(const Loot& loot, const Character& picker) {
    RoomObject params;
    params.putByte("type", kItemCategory).putShort("id_item", loot.id).putShort("id_player", picker.id);
    return RoomFrame::reply("PICK_REMOVE_ITEM", params);
}

// The running index follows the order of world.items and is not the item's id, which goes out as
// id_temp_ plus the index. n_temp says how many groups to read.
RoomFrame itemKinds(const World& world) {
    RoomObject params;
    params.putByte("type", kItemKinds).putShort("n_temp", std::ssize(world.items));
    int index = 0;
    for (const auto& [id, item] : world.items) {
        const std::string i = std::to_string(index++);
        const auto [head, body, legs] = item.look;
        params.putShort("id_temp_" + i, id).putByte("type_temp_" + i, item.type).putByte("gender_" + i, kNone);
        params.putText("name_" + i, item.name).putText("des_" + i, item.description).putByte("level_" + i, item.level);
        params.putShort("idIcon_" + i, item.icon).putBool("upto_" + i, false).putLong("gia_" + i, item.price);
        params.putShort("part_" + i, body);
        // Every kind sends its body part as part_; coats alone add legs as partq_ and head as
        // partd_.
        if (item.type == ItemKind::kCoat) params.putShort("partq_" + i, legs).putShort("partd_" + i, head);
    }
    return RoomFrame::reply("ITEM", params);
}

// Skills go out as an array of separate records, so only the levels inside each record need
// numbered keys.
RoomFrame skills(const World& world) {
    RoomArray list;
    for (const Skill& skill : world.skills) list.push_back(skillRecord(skill));
    return RoomFrame::reply("SKILL_CHAR", RoomObject().putShort("size", std::ssize(list)).putArray("skill_arr", list));
}

}  // namespace standin::RoomMessages
