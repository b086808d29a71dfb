/*
 * Applies the server's reports about characters, and about monsters that return, to the world. A
 * handler reads its message from front to back, so the order of the reads is the message layout,
 * and then changes the matching entries of the map's lists. onCharInfo fills the own character and
 * puts it into GameScr::vCharInMap, through which later reports reach it by id like other players.
 * Levels go through CombatEffects::setLevel, which needs the level held before.
 */
#include <algorithm>
#include <string>

#include "core/mSystem.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "net/Const.h"
#include "net/Message.h"
#include "net/effects/CombatEffects.h"
#include "net/incoming/Incoming.h"
#include "world/character/Char.h"
#include "world/effect/ServerEffect.h"
#include "world/item/ItemThucAn.h"
#include "world/monster/Mob.h"

namespace {

constexpr int kAttributeCount = 8;
// The byte that follows the character id in onUpdateChar; it decides how the rest of the message
// is read.
enum Update { kBuffs = 0, kExperience = 1, kHitPoints = 2, kMana = 3 };

void readAttributes(myReader& in, Char& own) {
    own.diemTN = Array<int>(kAttributeCount);
    for (int& value : own.diemTN) value = in.readInt();
    own.totalTN = in.readInt();

    const int bonusCount = in.readShort();
    own.subTn = Array<int>(bonusCount);
    for (int i = 0; i < bonusCount; ++i) {
        const int index = in.readByte();
        // Read before the index is tested, so an entry that is dropped still leaves the stream at
        // the start of the next one.
        const int value = in.readInt();
        if (index < bonusCount) own.subTn[index] = value;
    }
}

struct Placement {
    int id, x, y;
    std::string name;
};

// Braces, unlike arguments, are evaluated in order.
Placement readPlacement(myReader& in) {
    return {in.readShort(), in.readShort(), in.readShort(), in.readUTF()};
}

void moveCharacter(myReader& in) {
    const Placement to = readPlacement(in);
    const std::int8_t fightMode = in.readByte();
    for (const Ref<Char> character : GameScr::vCharInMap) {
        // The message has been read in full by now, so an id that is not on the map simply changes
        // nothing.
        if (character->charID != to.id) continue;
        character->cxMoveLast = to.x;
        character->cyMoveLast = to.y;
        character->cName = to.name;
        character->typePk = fightMode;
        character->moveTo(to.x, to.y);
        character->lastUpdateTime = mSystem::currentTimeMillis();
    }
}

void bringMonsterBack(myReader& in) {
    const Placement at = readPlacement(in);
    const int hp = in.readInt();
    for (const Ref<Mob> mob : GameScr::vMob) {
        // Only a monster in MA_INHELL comes back; a report about one in another status is ignored
        // and does not move it.
        if (mob->mobId != at.id || mob->status != Mob::MA_INHELL) continue;
        mob->status = Mob::MA_WALK;
        mob->injureThenDie = false;
        mob->x = at.x;
        // Placed 10 above the reported point: y 200 gives 190. The effect below starts from the
        // reported y instead, at 200 - 20 - 10 = 170 for a height of 40.
        mob->y = at.y - 10;
        mob->mobName = at.name;
        ServerEffect::addServerEffect(ServerEffect::kMonsterReturn, at.x, at.y - 20 - mob->h / 4, 1);
        // Held to the maximum: 150 reported for a monster with maxHp 100 gives 100.
        mob->hp = std::min(hp, mob->maxHp);
    }
}

void readBuffs(myReader& in) {
    constexpr int kBuffValue = 100;
    // The report replaces the whole list, so a count of 0 ends the buffs that were shown.
    GuiMain::vecItemOther.removeAllElements();
    const int count = in.readByte();
    for (std::int16_t i = 0; i < count; ++i) {
        const std::int16_t itemId = in.readShort();
        const int seconds = in.readShort();
        GuiMain::vecItemOther.addElement(makeRef<ItemThucAn>(i, 0, itemId, seconds, kBuffValue));
    }
}

// The two references are fields of the character, so reading sets them at once. The third number
// is only shown: 500, 320, 20 sets maximum 500 and current 320, and lets "+20" fly up.
void readGain(myReader& in, const Char& character, int& maximum, int& current, int style) {
    maximum = in.readInt();
    current = in.readInt();
    GameScr::startFlyText("+" + std::to_string(in.readInt()), character.cx, character.cy - 50, 0, -2, style);
}

}  // namespace

void Incoming::onCharInfo(Message& msg) {
    myReader& in = msg.reader();
    const Ref<Char> own = Char::myChar();
    const std::int16_t id = in.readShort();
    own->charID = id;
    own->cName = in.readUTF();
    own->cClass = in.readByte();
    own->cgender = in.readByte();
    // Not assigned directly, so that a rise is noticed against the level held so far.
    CombatEffects::setLevel(own, in.readShort());
    own->cEXP = in.readByte();
    own->cHP = in.readInt();
    own->cMaxHP = in.readInt();
    own->cMP = in.readInt();
    own->cMaxMP = in.readInt();
    readAttributes(in, *own);
    // Looked up first, so that a repeated report does not list the own character twice.
    if (!GameScr::findCharInMap(id)) GameScr::vCharInMap.addElement(own);
}

void Incoming::onPlayerMove(Message& msg) {
    myReader& in = msg.reader();
    switch (in.readByte()) {
        case Const::CAT_PLAYER: moveCharacter(in); break;
        case Const::CAT_MONSTER: bringMonsterBack(in); break;
        default: break;
    }
}

void Incoming::onPlayerInfo(Message& msg) {
    myReader& in = msg.reader();
    const int id = in.readShort();
    // May be 0 or less; the loop then falls back on the hit points, but at least 1: 0 with 80 hit
    // points gives a maximum of 80, and 0 with 0 gives 1.
    const int maxHp = in.readInt();
    const int hp = in.readInt();
    const int level = in.readShort();
    for (const Ref<Char> character : GameScr::vCharInMap) {
        if (character->charID != id) continue;
        // The health bar divides by the maximum.
        character->cMaxHP = maxHp > 0 ? maxHp : std::max(hp, 1);
        character->cHP = hp;
        CombatEffects::setLevel(character, level);
    }
}

void Incoming::onPlayerRemove(Message& msg) {
    const int id = msg.reader().readShort();
    // The own character stays in the list even if a report names it.
    if (id == Char::myChar()->charID) return;
    GameScr::vCharInMap.removeIf([id](const Ref<Char>& character) { return character->charID == id; });
}

void Incoming::onUpdateChar(Message& msg) {
    myReader& in = msg.reader();
    const Ref<Char> character = GameScr::findCharInMap(in.readShort());
    // Comes before the kind is read, so buffs and experience are skipped too when the id is not on
    // the map.
    if (!character) return;
    // Buffs and experience change the player's own data, hit points and mana those of the
    // character that the id names.
    switch (in.readByte()) {
        case kBuffs: readBuffs(in); break;
        case kExperience:
            Char::myChar()->cEXP = in.readByte();
            Char::myChar()->totalTN = in.readInt();
            break;
        case kHitPoints: readGain(in, *character, character->cMaxHP, character->cHP, GameScr::kFlyDamage); break;
        case kMana: readGain(in, *character, character->cMaxMP, character->cMP, GameScr::kFlyMana); break;
        default: break;
    }
}
