/*
 * Applies fight reports to the characters and monsters of the current map: hit points, facing,
 * status, focus and flying numbers. Reports name fighters by id, and the ids are looked up anew
 * for a report, so no fighter is remembered between calls. Two lookups are in use: findOnMap sees
 * the map's list alone, while findCharacter can also yield the own character when it is not in
 * that list. Which one a function uses decides whether the own character is affected while it is
 * off the list.
 */
#include "net/effects/CombatEffects.h"

#include <algorithm>
#include <string>

#include "app/GameCanvas.h"
#include "core/Music.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "ui/Command.h"
#include "windows/character/TabScreenNew.h"
#include "world/character/Char.h"
#include "world/effect/ServerEffect.h"
#include "world/monster/Mob.h"

namespace {

bool isOwnId(int id) {
    return id == Char::myChar()->charID;
}

// Ids must fit into 16 bits, since the cast keeps only the low ones: 65537 would look up 1.
Ref<Char> findOnMap(int id) {
    return GameScr::findCharInMap(static_cast<std::int16_t>(id));
}

// Never 0, as equal positions count as 1: from 50 to 50 gives 1, from 50 to 40 gives -1.
int directionTowards(int fromX, int toX) {
    return fromX <= toX ? 1 : -1;
}

void showDamage(const Char& victim, int damage, int rise) {
    GameScr::startFlyText("-" + std::to_string(damage), victim.cx, victim.cy - 60, 0, -rise, GameScr::kFlyDamage);
}

void applyHit(const CombatEffects::MonsterHit& hit, const Ref<Char>& attacker, const Ref<Mob>& mob) {
    // Held at 0 so that the test at the end also catches a report below zero: -15 becomes 0 and
    // leads to MA_DEADFLY.
    mob->hp = std::max(hit.hp, 0);
    if (attacker) {
        attacker->mobFocus = mob;
        // A report without mana leaves the attacker's value as it is.
        attacker->cMP = hit.mana.value_or(attacker->cMP);
        attacker->cdame = hit.damage;
    }
    const std::string text = hit.damage > 0 ? "-" + std::to_string(hit.damage) : "miss";
    GameScr::startFlyText(text, mob->x, mob->y - 5 - 2 * mob->h, 0, -2, GameScr::kFlyDamage);

    // The monster flinched from the player's own blow when it was struck.
    if (!isOwnId(hit.attackerId)) {
        if (attacker) attacker->cdir = directionTowards(attacker->cx, mob->x);
        mob->setInjure();
        mob->injureBy = attacker;
        mob->status = Mob::MA_INJURE;
    }
    // Must stay behind the flinch, which sets MA_INJURE: a killing blow by another player has to
    // end in MA_DEADFLY.
    if (mob->hp == 0) mob->status = Mob::MA_DEADFLY;
}

void closeOwnWindows() {
    const Ref<GuiMain> hud = GameScr::gI()->guiMain;
    hud->moveClose = true;
    if (MenuIcon::isShowTab) hud->menuIcon->cmdClose->performAction();
    if (GameScr::isBag) GameCanvas::AllInfo->cmdClose->performAction();
}

}  // namespace

Ref<Char> CombatEffects::findCharacter(int id) {
    const Ref<Char> found = findOnMap(id);
    return !found && isOwnId(id) ? Char::myChar() : found;
}

void CombatEffects::monsterHitsCharacter(int mobId, int victimId, int hp, int damage) {
    Ref<Mob> mob;
    for (const Ref<Mob> candidate : GameScr::vMob) {
        if (candidate->mobId == mobId) mob = candidate;
    }
    const Ref<Char> victim = findCharacter(victimId);
    if (!mob || !victim) return;

    // True only for the own character, which findCharacter supplied although the map's list lacks
    // it; another absent victim has already ended the call.
    if (!findOnMap(victimId)) mob->f = -1;
    mob->cFocus = victim;
    mob->dir = directionTowards(mob->x, victim->cx);
    victim->cHP = hp;
    mob->dame = damage;
    mob->status = Mob::MA_ATTACK;
    showDamage(*victim, damage, 3);
    // Called last, when the focus, direction, damage and status of this attack are in place.
    mob->setAttack(victim);
}

void CombatEffects::characterHitsMonster(const MonsterHit& hit) {
    // May be empty: applyHit then skips focus, mana and facing, and injureBy becomes empty.
    const Ref<Char> attacker = findCharacter(hit.attackerId);
    for (const Ref<Mob> mob : GameScr::vMob) {
        if (mob->mobId == hit.mobId) applyHit(hit, attacker, mob);
    }
}

void CombatEffects::characterHitsCharacter(const Ref<Char>& attacker, int victimId, int hp, int damage) {
    const Ref<Char> victim = findOnMap(victimId);
    if (!victim) return;
    victim->cHP = hp;
    victim->doInjure(1, 0, false, 1);
    if (attacker) attacker->cdir = directionTowards(attacker->cx, victim->cx);
    ServerEffect::addServerEffect(ServerEffect::kHit, victim->cx, victim->cy - 20, 1);
    showDamage(*victim, damage, 2);
}

void CombatEffects::characterDies(int id) {
    // Depends on the id alone, so the windows close even when the map's list has no entry to mark
    // as dead.
    if (isOwnId(id)) closeOwnWindows();
    if (const Ref<Char> character = findOnMap(id)) {
        character->cHP = 0;
        character->statusMe = Char::A_DEAD;
    }
}

void CombatEffects::monsterDies(int mobId) {
    const Ref<Mob> mob = GameScr::findMobInMap(static_cast<std::int16_t>(mobId));
    if (!mob) return;
    mob->status = Mob::MA_DEADFLY;
    mob->startDie();
    const Ref<Char> own = Char::myChar();
    // Compared by id, and for the own character only; the focus of other characters is left alone.
    if (own->mobFocus && own->mobFocus->mobId == mobId) own->mobFocus = nullptr;
}

void CombatEffects::showExperience(int id, std::int64_t amount) {
    const Ref<Char> character = findOnMap(id);
    if (!character) return;
    GameScr::startFlyText("+" + std::to_string(amount) + "exp", character->cx, character->cy - 5 - character->ch, 0, -2,
                          GameScr::kFlyExperience);
}

void CombatEffects::setLevel(const Ref<Char>& character, int level) {
    // Needs the old level, so the assignment comes after it. Level 0 counts as unknown: 0 to 12 is
    // silent, 12 to 13 plays the sound, 13 to 12 is silent.
    if (character->clevel > 0 && character->clevel < level) {
        Music::play(Music::LENLV, Music::MAX_VOLUME);
        ServerEffect::addServerEffect(ServerEffect::kLevelUp, character->cx, character->cy, 1);
    }
    character->clevel = level;
}
