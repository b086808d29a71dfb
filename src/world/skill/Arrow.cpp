/*
 * Flies a projectile towards its caster's focus, one step per update, and picks the picture that
 * points along the way. update chooses the target and hands it to flyTo, which aims, moves both
 * axes, counts life down and ends the flight. paint works from the positions that step left.
 */
#include "world/skill/Arrow.h"

#include "core/Res.h"
#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"
#include "world/character/Char.h"
#include "world/data/Arrowpaint.h"
#include "world/monster/Mob.h"

namespace {

// Covers a quarter (shift 4) or a half (shift 3) of the way.
void approach(int& position, int& speed, int& remainder, int target, int shift) {
    const int way = target - position;
    if (Res::abs(way) <= 4) {
        position = target;
        return;
    }
    speed = 4 * way;
    // With 10 to go and shift 4, speed is 40: the position moves by 2 and 8 sixteenths wait for
    // the next step.
    remainder += speed;
    position += remainder >> shift;
    remainder &= 15;
}

}  // namespace

Arrow::Arrow(const Ref<Char>& caster, Ref<Arrowpaint> pictures, int x, int y)
    : ax(x), ay(y), charBelong(caster), arrp(std::move(pictures)) {}

int Arrow::findDirIndexFromAngle(int angle) {
    for (std::size_t i = 0; i < TRANSFORM.size(); ++i) {
        // The first match wins, so a border such as 15 belongs to the lower direction, 0. An angle
        // of 350 matches no pair and gets 0 from the fallback.
        if (angle >= ARROWINDEX[i] && angle <= ARROWINDEX[i + 1]) return static_cast<int>(i);
    }
    return 0;
}

void Arrow::update() {
    if (const Ref<Mob> mob = charBelong->mobFocus) {
        flyTo(mob->x, mob->y, mob->w, mob->h);
    } else if (const Ref<Char> other = charBelong->charFocus) {
        flyTo(other->cx, other->cy, other->cw, other->ch);
    } else {
        endMe();
    }
}

void Arrow::flyTo(int x, int y, int w, int h) {
    axTo = x;
    ayTo = y - h / 4;
    const int shift = (axTo - ax) + (ayTo - ay) >= 60 ? 4 : 3;
    approach(ax, avx, adx, axTo, shift);
    approach(ay, avy, ady, ayTo, shift);
    if (life > 0) --life;
    if (life == 0 || (Res::abs(ax - axTo) <= w / 4 && Res::abs(ay - ayTo) <= h / 4)) endMe();
}

void Arrow::endMe() {
    ax = ay = axTo = ayTo = avx = avy = adx = ady = 0;
    // Comes last, since the caster's arr may be what keeps this arrow alive.
    charBelong->arr = nullptr;
}

void Arrow::paint(mGraphics& g) const {
    const int direction = findDirIndexFromAngle(Res::angle(axTo - ax, ay - ayTo));
    SmallImage::drawSmallImage(g, arrp->imgId[FRAME[direction]], ax, ay, TRANSFORM[direction],
                               StaticObj::VCENTER_HCENTER);
}
