/*
 * Flies a monster's shot to a character and plays the hit. The constructor records both sides and
 * settles between two flights: a level one towards the place where the target stood, and a homing
 * one that follows the living target. update advances the chosen flight each tick until it is near
 * enough or has flown too long; both cases end in hit, which shows the spark, makes the target
 * flinch and takes the effect off GameScr::veffClient.
 */
#include "world/effect/EffectKill.h"

#include "core/CRes.h"
#include "game/GameScr.h"
#include "graphics/StaticObj.h"
#include "world/character/Char.h"
#include "world/effect/FrameImage.h"
#include "world/effect/ServerEffect.h"
#include "world/monster/Mob.h"

namespace {

constexpr int kFrameSize = 14;
constexpr int kTargetHeight = 60;
// Within this difference in height the shot goes straight.
constexpr int kLevelRange = 28;
// The hit window is 16 pixels wide, more than the speed, so that a shot does not jump over it
// between two ticks.
constexpr int kStraightSpeed = 6, kStraightHitRange = 8;
constexpr int kAcceleration = 2048, kTopSpeed = 8192, kTurn = 15, kHomingHitRange = 15;
constexpr int kFlightTicks = 60, kLifeTicks = 200;

int imageOf(int subType) {
    static const Array<int> images = {101, 98, 100, 99, 102};
    return images.valueOr(subType, 32);
}

int launchAngle(int dir) {
    static const Array<int> angles = {90, 270, 180, 0};
    return angles.valueOr(dir);
}

}  // namespace

EffectKill::EffectKill(int typeKill, const Ref<Mob>& mobAttack, const Ref<Char>& target, int subtype) {
    typeEffect = typeKill;
    // Other kinds get no picture and no flight: they paint nothing and leave the list once
    // kLifeTicks has passed.
    if (typeKill != kHoming && typeKill != kStraight) return;

    subType = subtype;
    fRemove = kFlightTicks;
    objKill = {mobAttack->x, mobAttack->y, mobAttack->dir, mobAttack->h};
    objBeKillMain = {target->cx, target->cy, target->cdir, kTargetHeight};
    charbeAttack = target;
    x = objKill.x;
    y = objKill.y - objKill.hOne / 2 - 15;
    fraImgEff = makeRef<FrameImage>(imageOf(subtype), kFrameSize, kFrameSize);
    gocT_Arc = launchAngle(objKill.dir);

    // Overrules a request for homing: a monster at y 300 and a target at 320 differ by 20, so the
    // shot goes straight. A shot asked to be straight stays so at any height.
    if (CRes::abs(objBeKillMain.y - objKill.y) <= kLevelRange) typeEffect = kStraight;
    if (typeEffect == kStraight) {
        gocT_Arc = objKill.x < objBeKillMain.x ? 0 : 180;
        stepStraight();
    }
}

void EffectKill::update() {
    ++f;
    if (f > kLifeTicks) {
        remove();
    } else if (typeEffect == kHoming) {
        updateHoming();
    } else if (typeEffect == kStraight) {
        stepStraight();
        // Only x counts, against the position at launch, so a target that walks away is still hit.
        if (CRes::abs(x - objBeKillMain.x) <= kStraightHitRange || f > fRemove) hit();
    }
}

void EffectKill::stepStraight() {
    x += CRes::xetVX(gocT_Arc, kStraightSpeed);
    y += CRes::xetVY(gocT_Arc, kStraightSpeed);
}

void EffectKill::updateHoming() {
    if (!charbeAttack) return remove();
    ++life;
    const int dx = charbeAttack->cx - x;
    // Aims 30 above the target's feet, lowered by half the monster's height: with cy 300 and hOne
    // 40 the goal is y 290.
    const int dy = charbeAttack->cy - y - kTargetHeight / 2 + objKill.hOne / 2;
    if ((CRes::abs(dx) <= kHomingHitRange && CRes::abs(dy) <= kHomingHitRange) || life > fRemove) return hit();

    turnToward(dx, dy);
    // Raised before use: from 4096 the first tick flies at 6144, or 6 pixels, and later ones at
    // 8192, or 8 pixels.
    if (va < kTopSpeed) va += kAcceleration;
    vX1000 = (va * CRes::cos(gocT_Arc)) >> 10;
    vY1000 = (va * CRes::sin(gocT_Arc)) >> 10;
    x += (vX1000 + dx) >> 10;
    y += (vY1000 + dy) >> 10;
}

void EffectKill::turnToward(int dx, int dy) {
    const int bearing = CRes::angle(dx, dy);
    const int off = bearing - gocT_Arc;
    // Too near to turn in: it flies on and comes round again.
    if (CRes::abs(off) >= 90 && dx * dx + dy * dy <= 64 * 64) return;

    if (CRes::abs(off) < kTurn) {
        gocT_Arc = bearing;
    } else {
        // Picks the shorter way round. From heading 350 to a distant bearing of 10, off is -340,
        // so it turns clockwise to 5 and takes the bearing itself on a later tick.
        const bool clockwise = (off >= 0 && off < 180) || off < -180;
        gocT_Arc = CRes::fixangle(gocT_Arc + (clockwise ? kTurn : -kTurn));
    }
}

void EffectKill::hit() {
    ServerEffect::addServerEffect(ServerEffect::kHit, x, y, 1);
    if (charbeAttack) charbeAttack->doInjure();
    remove();
}

void EffectKill::remove() {
    // The list may hold the last reference to this object, so callers must return without touching
    // members again.
    GameScr::veffClient.removeElement(this);
}

void EffectKill::paint(mGraphics& g) {
    if (!fraImgEff) return;
    // Also keeps the remainder below from dividing by zero.
    if (fraImgEff->nFrame == 0) return remove();
    // Each frame lasts two ticks: three frames show as 0, 0, 1, 1, 2, 2.
    fraImgEff->drawFrame(f / 2 % fraImgEff->nFrame, x, y, mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER, g);
}
