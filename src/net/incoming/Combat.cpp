/*
 * Applies the server's combat results to characters and monsters: hits, experience, deaths,
 * revivals and fighting status. An attack is sorted by its attacker's kind and then its target's,
 * and the numbers go to CombatEffects before readBlow decides whether an animation and a sound
 * follow. The handlers read straight from the message, so a field with others behind it must be
 * consumed even when its character is not found, or the rest would be read from the wrong place.
 * Leading bytes that match no case are ignored.
 */
#include <optional>
#include <string>

#include "core/Music.h"
#include "core/mSystem.h"
#include "game/GameScr.h"
#include "net/Const.h"
#include "net/Controller.h"
#include "net/Message.h"
#include "net/effects/CombatEffects.h"
#include "net/incoming/Incoming.h"
#include "windows/screens/FlagScreen.h"
#include "world/character/Char.h"
#include "world/effect/ServerEffect.h"
#include "world/monster/Mob.h"

namespace {

enum Target { kOnMonster = 0, kOnCharacters = 1 };
enum Revived { kOwnCharacter = 0, kOtherCharacter = 1 };
constexpr float kAttackVolume = 0.5F;
constexpr int kRevivalLoops = 3;

// The attacker is set whenever a Blow exists, since readBlow returns nothing for a character it
// cannot find.
struct Blow {
    Ref<Char> attacker;
    int skill;
    int animation;
};

// How another player's blow is acted out, if it is. The own one began when the player attacked.
std::optional<Blow> readBlow(myReader& in, int attackerId) {
    const int skill = in.readByte();
    // Leaving before the animation byte is read does no harm: the blow is the last thing that both
    // callers take from the payload.
    if (skill < 0 || skill >= GameScr::sks.size() - 1) return std::nullopt;
    const int animation = in.readByte();
    const Ref<Char> attacker = CombatEffects::findCharacter(attackerId);
    if (!attacker || attackerId == Char::myChar()->charID) return std::nullopt;
    return Blow{attacker, skill, animation};
}

void attackByMonster(myReader& in) {
    const int mobId = in.readShort();
    const int victimId = in.readShort();
    const int hp = in.readInt();
    const int damage = in.readInt();
    CombatEffects::monsterHitsCharacter(mobId, victimId, hp, damage);
}

void attackOnMonster(myReader& in, int attackerId) {
    CombatEffects::MonsterHit hit;
    hit.attackerId = attackerId;
    hit.mobId = in.readShort();
    hit.hp = in.readInt();
    hit.mana = in.readInt();
    hit.damage = in.readInt();
    CombatEffects::characterHitsMonster(hit);
    // The hit has been applied by now, so its numbers count even when the blow is the player's own
    // or its attacker is unknown.
    if (const auto blow = readBlow(in, attackerId)) {
        Music::play(blow->skill == 0 ? Music::ATTACK_0 : Music::SKILL2, kAttackVolume);
        blow->attacker->setSkillPaint(GameScr::sks[blow->animation], 0);
    }
}

void attackOnCharacters(myReader& in, int attackerId) {
    const Ref<Char> attacker = CombatEffects::findCharacter(attackerId);
    const int mana = in.readInt();
    // An unknown attacker costs just this update. The mana has been read already, so the victims
    // behind it are still found in place.
    if (attacker) attacker->cMP = mana;

    const int count = in.readByte();
    for (int i = 0; i < count; ++i) {
        const int victimId = in.readShort();
        const int hp = in.readInt();
        const int damage = in.readInt();
        CombatEffects::characterHitsCharacter(attacker, victimId, hp, damage);
    }
    if (const auto blow = readBlow(in, attackerId)) {
        blow->attacker->setSkillPaint(GameScr::sks[blow->animation], 0);
        Music::play(Music::ATTACK_0, kAttackVolume);
    }
}

void attackByCharacter(myReader& in) {
    const int target = in.readByte();
    // The id is read as an argument of the chosen branch. It is the one read in the call, as the
    // reader itself goes by reference, so no order of evaluation is at stake.
    if (target == kOnMonster) attackOnMonster(in, in.readShort());
    if (target == kOnCharacters) attackOnCharacters(in, in.readShort());
}

// Health and mana come as shorts here, while an attack sends them as ints. The character must not
// be null.
void revive(myReader& in, const Ref<Char>& character) {
    character->statusMe = Char::A_FALL;
    character->cHP = in.readShort();
    character->cMP = in.readShort();
}

}  // namespace

void Incoming::onAttack(Message& msg) {
    myReader& in = msg.reader();
    switch (in.readByte()) {
        case Const::CAT_PLAYER: attackByCharacter(in); break;
        case Const::CAT_MONSTER: attackByMonster(in); break;
        default: break;
    }
}

void Incoming::onMonsterInfo(Message& msg) {
    myReader& in = msg.reader();
    const int id = in.readShort();
    const std::string name = in.readUTF();
    const int maxHp = in.readInt();
    const int hp = in.readInt();
    for (const Ref<Mob> mob : GameScr::vMob) {
        // The search goes on after a match, so every monster with this id is updated; an unknown
        // id changes nothing.
        if (mob->mobId != id) continue;
        mob->mobName = name;
        mob->maxHp = maxHp;
        mob->hp = hp;
    }
}

void Incoming::onExperience(Message& msg) {
    myReader& in = msg.reader();
    const int id = in.readShort();
    CombatEffects::showExperience(id, in.readInt());
}

void Incoming::onDeath(Message& msg) {
    myReader& in = msg.reader();
    switch (in.readByte()) {
        case Const::CAT_PLAYER: CombatEffects::characterDies(in.readShort()); break;
        case Const::CAT_MONSTER: CombatEffects::monsterDies(in.readShort()); break;
        default: break;
    }
}

void Incoming::onRevival(Message& msg) {
    myReader& in = msg.reader();
    const int who = in.readByte();
    // The own revival has no id in it: health and mana follow the first byte directly. For another
    // character the id stands between them.
    if (who == kOwnCharacter) revive(in, Char::myChar());
    if (who != kOtherCharacter) return;
    if (const Ref<Char> other = GameScr::findCharInMap(in.readShort())) {
        ServerEffect::addServerEffect(ServerEffect::kRevival, other->cx, other->cy, kRevivalLoops);
        revive(in, other);
    }
}

void Controller::StatusAttack(Message& msg) {
    myReader& in = msg.reader();
    const std::int16_t id = in.readShort();
    if (id == Char::myChar()->charID) FlagScreen::time = mSystem::currentTimeMillis();
    // The status byte stays unread when the character is not found, which is harmless because
    // nothing is read after it.
    if (const Ref<Char> character = GameScr::findCharInMap(id)) character->typePk = in.readByte();
}
