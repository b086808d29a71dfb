/*
 * Moves the own character's focus to the next thing within skill reach, going round four lists in
 * a fixed order. next() searches the list of the current kind from the stored index on, and passes
 * to the following kind when nothing there qualifies. The kind and the index stay between calls,
 * so repeated calls walk on through the surroundings.
 */
#include "game/control/TargetCycle.h"

#include "core/Res.h"
#include "game/GameScr.h"
#include "world/item/ItemMap.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"

namespace {

// Players have higher ids, and are chosen by tapping only.
constexpr int kHighestCycledId = -2;

bool isInReach(int x, int y) {
    const Ref<Char> me = Char::myChar();
    const int reach = me->getdxSkill();
    const int sideways = 3 * reach / 2;
    // The box is wider than it is high above the head: a reach of 40 gives 60 pixels to either
    // side, 60 up and 80 down.
    return Res::inRect(me->cx - sideways, me->cy - reach - 20, 2 * sideways, 2 * reach + 60, x, y);
}

bool isCharacterCandidate(const Ref<Char>& c) {
    return c != Char::myChar() && c->statusMe != Char::A_HIDE && c->charID <= kHighestCycledId &&
           isInReach(c->cx, c->cy);
}

bool isMonsterCandidate(const Ref<Mob>& mob) {
    return GameScr::isTarget(*mob) && mob->status != Mob::MA_INJURE && isInReach(mob->x, mob->y);
}

bool isItemCandidate(const Ref<ItemMap>& item) {
    return isInReach(item->x, item->y);
}

bool isNpcCandidate(const Ref<Npc>& npc) {
    return npc->template_ && isInReach(npc->cx, npc->cy);
}

}  // namespace

template <class List, class Focus, class Test>
bool TargetCycle::focusNextIn(const List& list, Focus& focus, Test isCandidate) {
    for (int i = list.has(indexNext) ? indexNext : 0; i < list.size(); ++i) {
        const auto target = list.elementAt(i);
        if (focus == target || !isCandidate(target)) continue;
        // Focus refers to a field of the own character, so the clearing comes first or it would
        // wipe the new target.
        Char::myChar()->clearAllFocus();
        focus = target;
        if (++indexNext >= list.size()) goToNextKind();
        return true;
    }
    return false;
}

bool TargetCycle::focusNextOfKind() {
    const Ref<Char> me = Char::myChar();
    switch (typeNextFocus) {
        case kCharacters: return focusNextIn(GameScr::vCharInMap, me->charFocus, isCharacterCandidate);
        case kMonsters: return focusNextIn(GameScr::vMob, me->mobFocus, isMonsterCandidate);
        case kItems: return focusNextIn(GameScr::vItemMap, me->itemFocus, isItemCandidate);
        default: return focusNextIn(GameScr::vNpc, me->npcFocus, isNpcCandidate);
    }
}

void TargetCycle::next() {
    while (!focusNextOfKind()) {
        goToNextKind();
        indexNext = 0;
        // Coming round to the characters ends the search, or with nothing in reach it would never
        // stop. A call that starts at the monsters tries monsters, items and non-player
        // characters, and leaves the characters to the next call.
        if (typeNextFocus == kCharacters) return;
    }
}
