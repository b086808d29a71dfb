/*
 * Plays table effects on the map, at a fixed point or on a character. The addServerEffect
 * overloads share start, which looks up the frames and passes the effect to Effect2::show, and
 * then set what differs. update steps the frames and ends the effect, while paint follows the
 * owner.
 */
#include "world/effect/ServerEffect.h"

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "world/character/Char.h"
#include "world/data/EffectCharPaint.h"

namespace {

constexpr int kOwnerCheckTicks = 11;

Ref<ServerEffect> start(int id, int x, int y, int loopCount) {
    const Ref<EffectCharPaint> frames = GameScr::efs.valueOr(id);
    if (!frames) return nullptr;
    auto effect = makeRef<ServerEffect>();
    effect->eff = frames;
    effect->x = x;
    effect->y = y;
    effect->loopCount = static_cast<std::int16_t>(loopCount);
    // The list may be full and drop the effect; the caller can still fill in the returned object,
    // which then goes with its last reference.
    Effect2::show(effect);
    return effect;
}

bool hasLeft(const Weak<Char>& owner) {
    if (!owner) return owner.expired();
    // The player's own character counts as present without a look at vCharInMap.
    return !owner->me && !GameScr::vCharInMap.contains(owner);
}

}  // namespace

void ServerEffect::addServerEffect(int id, int cx, int cy, int loopCount, int dir) {
    if (const auto effect = start(id, cx, cy, loopCount)) effect->dir = dir;
}

void ServerEffect::addServerEffect(int id, int cx, int cy, bool loopForever) {
    if (const auto effect = start(id, cx, cy, 0)) effect->isloopForever = loopForever;
}

void ServerEffect::addServerEffect(int id, const Ref<Char>& c, int loopCount) {
    if (const auto effect = start(id, c->cx, c->cy, loopCount)) effect->c = c;
}

void ServerEffect::update() {
    bool over = GameCanvas::gameTick % kOwnerCheckTicks == 0 && hasLeft(c);
    if (++i0 >= eff->arrEfInfo.size()) {
        i0 = 0;
        // One pass is finished here. A count of 3 ends after the third pass, and 0 drops to -1 and
        // ends after the first. Endless effects leave the count alone.
        if (!isloopForever && --loopCount <= 0) over = true;
    }
    if (over) vEffect2.removeElement(this);
}

void ServerEffect::paint(mGraphics& g) {
    if (c) {
        // Stored in the effect, so if the owner vanishes it goes on at the last painted place.
        x = c->cx;
        y = c->cy;
    }
    const EffectInfoPaint* frame = eff->arrEfInfo.find(i0);
    if (frame && GameCanvas::isPaint(x + dir * frame->dx, y + frame->dy)) frame->paint(g, x, y, dir);
}
