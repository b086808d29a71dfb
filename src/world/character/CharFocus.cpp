#include <algorithm>

#include "app/GameCanvas.h"
#include "core/Math.h"
#include "game/GameScr.h"
#include "net/Service.h"
#include "world/character/Char.h"
#include "world/item/ItemMap.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"

namespace {

// Edges included.
struct Area {
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }

    int left, right, top, bottom;
};

constexpr int kReachUnit = 40;
constexpr int kNpcScanRange = 80, kNpcKeepRange = 50;

template <class Thing>
bool isGone(const Weak<Thing>& focus, const mVector<Ref<Thing>>& list) {
    return !focus || !list.contains(focus);
}

}  // namespace

// One pass of the automatic choice. Each kind in turn keeps its present target, which ends the pass, or offers its
// nearest candidate.
class Char::FocusSearch {
public:
    explicit FocusSearch(Char& own) : own_(own), reach_(kReachUnit * (own.getdxSkill() + 1)) {}

    // The kind to keep, or -1.
    int choose() {
        if (keepsItem()) return kFocusItem;
        if (keepsMonster()) return kFocusMob;
        if (keepsNpc()) return kFocusNpc;
        if (keepsCharacter()) return kFocusChar;
        int winner = -1;
        for (int kind = kFocusMob; kind <= kFocusItem; ++kind) {
            if (best_[kind] && (winner == -1 || *best_[kind] < *best_[winner])) winner = kind;
        }
        return winner;
    }

private:
    Area around(int dx, int dy) const { return {own_.cx - dx, own_.cx + dx, own_.cy - dy, own_.cy + dy}; }
    Area inReach(int top, int bottom) const { return {own_.cx - reach_, own_.cx + reach_, top, bottom}; }

    // A zone sign answers only to somebody who stands right at it.
    Area talkArea(const Ref<Npc>& npc, int range) const {
        const bool isSign = npc && npc->template_ && npc->template_->npcTemplateId == Npc::KHU_VUC;
        return isSign ? around(20, 10) : around(range, 30);
    }

    // True for the nearest of its kind so far.
    bool offer(int kind, const Area& area, int x, int y) {
        if (!area.holds(x, y)) return false;
        const int distance = std::max(Math::abs(own_.cx - x), Math::abs(own_.cy - y));
        if (best_[kind] && distance >= *best_[kind]) return false;
        best_[kind] = distance;
        return true;
    }

    bool keepsItem() {
        Area area = around(50, 80);
        if (const Ref<ItemMap> held = own_.itemFocus) {
            area = inReach(GameScr::cmy - 15, GameScr::cmy + GameCanvas::h - GameScr::cmdBarH + 85);
            if (area.holds(held->x, held->y)) return true;
        }
        own_.itemFocus = nullptr;
        for (const Ref<ItemMap>& item : GameScr::vItemMap) {
            if (offer(kFocusItem, area, item->x, item->y)) own_.itemFocus = item;
        }
        return false;
    }

    bool keepsMonster() {
        const Area area = inReach(own_.cy - 120, own_.cy + 30);
        if (own_.mobFocus && area.holds(own_.mobFocus->x, own_.mobFocus->y)) return true;
        own_.mobFocus = nullptr;
        for (const Ref<Mob>& mob : GameScr::vMob) {
            if (mob->isDead() || !offer(kFocusMob, area, mob->x, mob->y)) continue;
            own_.mobFocus = mob;
            if (!std::exchange(mob->isGetInfo, true)) Service::gI()->requetsInfoMod(mob->mobId);
        }
        return false;
    }

    bool keepsNpc() {
        const Ref<Npc> held = own_.npcFocus;
        talkArea_ = talkArea(held, kNpcKeepRange);
        if (held && talkArea_.holds(held->cx, held->cy)) return true;
        own_.dropNpcFocus();
        for (const Ref<Npc>& npc : GameScr::vNpc) {
            if (npc->statusMe == A_HIDE) continue;
            // One whose template has not arrived still sets the area, but is never chosen.
            talkArea_ = talkArea(npc, kNpcScanRange);
            if (npc->template_ && offer(kFocusNpc, talkArea_, npc->cx, npc->cy)) own_.npcFocus = npc;
        }
        return false;
    }

    bool keepsCharacter() {
        const Ref<Char> held = own_.charFocus;
        if (held && held->statusMe != A_HIDE && talkArea_.holds(held->cx, held->cy)) return true;
        own_.charFocus = nullptr;
        // Real players have ids from 0 up, and are focused by a tap only.
        const int idLimit = held ? 0 : -1;
        for (const Ref<Char>& other : GameScr::vCharInMap) {
            if (other == &own_ || other->statusMe == A_HIDE || other->isDead() || other->charID >= idLimit) continue;
            if (!offer(kFocusChar, talkArea_, other->cx, other->cy)) continue;
            if (!own_.charFocus) Service::gI()->requestPlayerInfo(other->charID);
            own_.charFocus = other;
        }
        return false;
    }

    Char& own_;
    int reach_;
    // The area last tried for a non-player character; it serves for the characters too.
    Area talkArea_{};
    // The least distance, by kind.
    std::array<std::optional<int>, 4> best_;
};

void Char::searchFocus() {
    dropStaleFocus();
    clearFocus(FocusSearch(*this).choose());
}

void Char::dropStaleFocus() {
    // Else a corpse, which waits unseen at its spawn point, would keep the aim from the living.
    if (isGone(mobFocus, GameScr::vMob) || mobFocus->isDead()) mobFocus = nullptr;
    if (isGone(npcFocus, GameScr::vNpc) || !npcFocus->template_) dropNpcFocus();
    if (isGone(charFocus, GameScr::vCharInMap)) charFocus = nullptr;
    if (isGone(itemFocus, GameScr::vItemMap)) itemFocus = nullptr;
}

void Char::dropNpcFocus() {
    if (!me) return;
    if (npcFocus) npcFocus->chatPopup = nullptr;
    npcFocus = nullptr;
}

void Char::clearFocus(int kind) {
    if (kind < kFocusMob || kind > kFocusItem) return;
    if (kind != kFocusMob) mobFocus = nullptr;
    if (kind != kFocusNpc) dropNpcFocus();
    if (kind != kFocusChar) charFocus = nullptr;
    if (kind != kFocusItem) itemFocus = nullptr;
}

void Char::clearAllFocus() {
    mobFocus = nullptr;
    npcFocus = nullptr;
    charFocus = nullptr;
    itemFocus = nullptr;
}
