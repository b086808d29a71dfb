/*
 * Finds what a tap on the world has hit and makes it the own character's focus. Hit boxes are
 * given in map pixels and shifted by the camera before the pointer test. focusOn clears the old
 * focus first, so that one target is held at a time, and it consumes the release.
 */
#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/control/Steering.h"
#include "net/Service.h"
#include "world/item/ItemMap.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"

namespace {

// The box is in map pixels.
bool isTapped(int left, int top, int width, int height) {
    return GameCanvas::isPointer(left - GameScr::cmx, top - GameScr::cmy, width, height);
}

// cx and cy are the middle of the bottom edge: at (100, 200) the box spans 80 to 120 across and
// 140 to 200 down.
bool isFigureTapped(const Ref<Char>& c) {
    return isTapped(c->cx - 20, c->cy - 60, 40, 60);
}

// One without a template is not drawn.
bool isNpcTapped(const Ref<Npc>& npc) {
    return npc->template_ && isFigureTapped(npc);
}

// Neither a corpse nor one waiting unseen to return can be aimed at.
bool isMonsterTapped(const Ref<Mob>& mob) {
    return GameScr::isTarget(*mob) && isTapped(mob->x - mob->w / 2, mob->y - mob->h, mob->w, mob->h);
}

bool isItemTapped(const Ref<ItemMap>& item) {
    return isTapped(item->x - 14, item->y - 28, 14, 28);
}

// Makes the hit, if there is one, the only focus, and uses the tap up.
template <class Target>
bool focusOn(Weak<Target> Char::*focus, const Ref<Target>& hit) {
    if (!hit) return false;
    const Ref<Char> me = Char::myChar();
    me->clearAllFocus();
    (*me).*focus = hit;
    GameCanvas::isPointerJustRelease = false;
    return true;
}

}  // namespace

bool GameScr::selectTapTarget() {
    // The first hit ends the search, so where boxes overlap an NPC wins over a character, then a
    // monster, then an item.
    return focusOn(&Char::npcFocus, vNpc.find(isNpcTapped)) || tapCharacter() || tapMonster() ||
           focusOn(&Char::itemFocus, vItemMap.find(isItemTapped));
}

bool GameScr::tapCharacter() {
    const Ref<Char> me = Char::myChar();
    // The own character is skipped while alive, so that the tap can reach what it overlaps; once
    // dead it is found, to offer the revival.
    const Ref<Char> hit = vCharInMap.find(
        [&](const Ref<Char>& c) { return isFigureTapped(c) && (c->charID != me->charID || me->isDead()); });
    if (!hit) return false;

    if (hit->charID == me->charID) {
        askToRevive("Bạn muốn hồi sinh tại chỗ (10xu)?");
    } else {
        focusOn(&Char::charFocus, hit);
        Service::gI()->requestPlayerInfo(hit->charID);
    }
    return true;
}

bool GameScr::tapMonster() {
    const Ref<Mob> hit = vMob.find(isMonsterTapped);
    if (!hit) return false;
    if (hit->mobName.empty()) Service::gI()->requetsInfoMod(hit->mobId);

    const Ref<Char> me = Char::myChar();
    // The first tap focuses and walks up; a second on the same monster attacks through slot 0,
    // with its checks of mana and cooldown.
    if (me->mobFocus && me->mobFocus->mobId == hit->mobId) {
        doTouchQuickSlot(0);
    } else {
        focusOn(&Char::mobFocus, hit);
        if (!me->isDead()) Steering::approach(*me, hit->x, hit->y);
    }
    return true;
}
