/*
 * Plays a user on the map: it holds keys and taps the canvas, then waits on the game's own state.
 * Talking, fighting and aiming share one pattern: walk beside the target, repeat a tap until the
 * game has focused it, then press Return. Actions that load a map again end in awaitArrival, so
 * that the next step starts from a standing character.
 */
#include <cstdlib>
#include <stdexcept>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "journeys/support/Player.h"
#include "ui/Command.h"
#include "ui/menu/Menu.h"
#include "windows/screens/KhuScreen.h"
#include "windows/social/GuiContact.h"
#include "world/item/ItemMap.h"
#include "world/map/TileMap.h"
#include "world/map/Waypoint.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"

namespace {

// A character slides about this far after the key is let go.
constexpr int kBrakingDistance = 24;
constexpr int kTalkDistance = 30;
constexpr int kChestHeight = 30;
constexpr int kFloorTolerance = 40;

// A character whose skill is still being painted does not count as standing, even in A_STAND.
bool isStanding() {
    return Player::me()->statusMe == Char::A_STAND && !Player::me()->skillPaint;
}

bool isOffMap() {
    return !GameScr::isCurrent();
}

Ref<Npc> villagerNamed(const std::string& name) {
    return GameScr::vNpc.find([&](const Ref<Npc>& npc) { return npc->template_->name == name; });
}

// Gives an empty Ref if no target of that name is near the player's height. On a tie the earlier
// one in vMob wins.
Ref<Mob> nearestOnFloor(const std::string& name) {
    const auto distance = [](const Ref<Mob>& mob) { return std::abs(mob->xFirst - Player::me()->cx); };
    Ref<Mob> nearest;
    for (const Ref<Mob>& mob : GameScr::vMob) {
        const bool onFloor = std::abs(mob->yFirst - Player::me()->cy) < kFloorTolerance;
        if (mob->mobName != name || !onFloor || !GameScr::isTarget(*mob)) continue;
        if (!nearest || distance(mob) < distance(nearest)) nearest = mob;
    }
    return nearest;
}

// The spot beside something, on the side from which the player comes.
int beside(int x) {
    // For x = 200, a player at 100 gets 170 and one at 250 gets 230, so neither has to walk
    // through the target.
    return x + (Player::me()->cx < x ? -kTalkDistance : kTalkDistance);
}

}  // namespace

// The order matters: the old map must be seen to go first, or its standing character would pass
// for an arrival. The last wait also covers the villagers and the bag, which later steps read.
void Player::awaitArrival() {
    await("the wait screen", [] { return isOffMap() && GameCanvas::gameScr; });
    await("the map", [] { return !isOffMap() && me()->statusMe == Char::A_FALL; });
    await("the landing", [] { return isStanding() && !GameScr::vNpc.empty() && !me()->arrItemBag.empty(); });
}

void Player::walkUntil(int x, const std::function<bool()>& done) {
    // The direction is chosen once, so done must also hold when the character overshoots.
    const HostKey key = me()->cx < x ? HostKey::Right : HostKey::Left;
    keyDown(key);
    await("the end of a walk", done);
    keyUp(key);
}

void Player::walkTo(int x) {
    const int side = me()->cx < x ? 1 : -1;
    // Multiplying by side makes the test one-sided: from 100 to 200 it holds from 176 on, and past
    // 200 too. Death ends the walk as well, since a dead character would never get there.
    const auto isThere = [=] { return (x - me()->cx) * side <= kBrakingDistance || me()->isDead(); };
    if (!isThere()) walkUntil(x, isThere);
    await("a halt", [] { return isStanding() || me()->isDead(); });
}

void Player::takeExitTo(int mapId) {
    const Ref<Waypoint> exit = TileMap::vGo.find([=](const Ref<Waypoint>& way) { return way->idMapTo == mapId; });
    // The map may change before a frame shows the character inside the exit, so leaving the map
    // ends the walk too.
    walkUntil(exit->minX, [&] { return exit->contains(me()->cx, me()->cy) || isOffMap(); });
    awaitArrival();
}

void Player::changeZone(int zone) {
    // The wait in talkTo also ends when GameScr is no longer current, so it suits a villager who
    // opens a screen instead of a menu.
    talkTo("Signpost");
    tapCell(*KhuScreen::gI()->srclist, zone);
    awaitArrival();
}

Ref<Mob> Player::approach(const std::string& monster) {
    await("a living " + monster, [&] { return static_cast<bool>(nearestOnFloor(monster)); });
    const Ref<Mob> mob = nearestOnFloor(monster);
    walkTo(beside(mob->xFirst));
    // This also ends when the monster stops being a target or the player dies, so callers can't
    // take the focus for granted.
    repeat(
        "the aim at a " + monster, [&] { tapOnMap(mob->x, mob->y - mob->h / 3); },
        [&] { return me()->mobFocus == mob || !GameScr::isTarget(*mob) || me()->isDead(); });
    return mob;
}

void Player::useSkill(int quickSlot) {
    tap(*hud()->slotButton(quickSlot));
}

void Player::defeat(const std::string& monster) {
    const Ref<Mob> mob = approach(monster);
    const auto strike = [&] {
        // The repeat below ends only with the monster's death, so the player's own death has to
        // break out by an exception.
        if (me()->isDead()) throw std::runtime_error("lost the fight with a " + monster);
        // With cMaxHP at 100 the limit is 33, so 32 is the first value that heals. The blow still
        // follows in the same step.
        if (me()->cHP < me()->cMaxHP / 3) tap(*hud()->btnUseHp);
        if (me()->mobFocus == mob) return press(HostKey::Return);
        tapOnMap(mob->x, mob->y - mob->h / 3);
    };
    repeat("the death of a " + monster, strike, [&] { return !GameScr::isTarget(*mob); });
}

void Player::pickUpLoot() {
    // The first item is fetched anew in each round, and an empty Ref ends the loop.
    while (const Ref<ItemMap> loot = GameScr::vItemMap.elementAt(0)) {
        walkTo(loot->x);
        const auto reach = [&] { me()->itemFocus ? press(HostKey::Return) : tapOnMap(loot->x - 7, loot->y - 5); };
        repeat("a pick-up", reach, [&] { return !GameScr::vItemMap.contains(loot); });
    }
}

void Player::revive(bool onTheSpot) {
    press(HostKey::Return);
    if (onTheSpot) {
        answerYes();
        // Nobody leaves the map here, so awaitArrival would wait in vain for the wait screen.
        return await("the revival", isStanding);
    }
    answerNo();
    awaitArrival();
}

void Player::talkTo(const std::string& villager) {
    const Ref<Npc> npc = villagerNamed(villager);
    walkTo(beside(npc->cx));
    repeat(
        "the attention of " + villager, [&] { tapOnMap(npc->cx, npc->cy - kChestHeight); },
        [&] { return me()->npcFocus == npc; });
    press(HostKey::Return);
    await("the words of " + villager, [] { return GameCanvas::menu->showMenu || isOffMap(); });
    tick();
}

void Player::hearOut() {
    while (GameCanvas::menu->showMenu) {
        tick();
        if (afterWait) afterWait("a line of talk");
        const Ref<Command> next = GameCanvas::menu->next;
        // The next command is read anew for each line of talk; without one, a tap elsewhere on the
        // canvas moves the talk on.
        next ? tap(next->x + next->w / 4, next->y + 5) : tap(GameCanvas::hw, GameCanvas::hh);
    }
}

void Player::sayOnMap(const std::string& text) {
    tap(*hud()->btnChatMap);
    enter(text);
}

void Player::aimAt(const std::string& name) {
    // Being listed is not enough: the walk and the taps need a position, so cy has to be above 0
    // first.
    await(name + " on the map", [&] { return other(name) && other(name)->cy > 0; });
    const Ref<Char> target = other(name);
    walkTo(beside(target->cx));
    repeat(
        "the aim at " + name, [&] { tapOnMap(target->cx, target->cy - kChestHeight); },
        [&] { return me()->charFocus == target; });
}

void Player::openContact(const std::string& name) {
    aimAt(name);
    press(HostKey::Return);
    await("the contact pop-up", [] { return static_cast<bool>(iconBar()->contact); });
}

void Player::contact(const std::string& name, Contact option) {
    openContact(name);
    // The Ref is held here because iconBar()->contact becomes empty once the pop-up closes.
    const Ref<GuiContact> popUp = iconBar()->contact;
    tapCell(*popUp->scrMain, option);
    await("the pop-up to close", [] { return !iconBar()->contact; });
}
