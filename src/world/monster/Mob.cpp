/*
 * Acts out a monster's states. Calls such as setAttack, setInjure and startDie choose a status,
 * and each update runs one step of it, after refreshing the pictures, the size, any interrupted
 * hit and the ground height for the shadow. Walking, attacking and injury lead back into one
 * another, while a death flight ends in MA_INHELL, for which update has no step. The counters p1,
 * p2, p3 and f are shared by the states with a different meaning in each, so whoever changes the
 * status must also reset what the next state reads.
 */
#include "world/monster/Mob.h"

#include "app/GameCanvas.h"
#include "core/CRes.h"
#include "game/GameScr.h"
#include "platform/Log.h"
#include "world/character/Char.h"
#include "world/effect/ServerEffect.h"
#include "world/map/TileMap.h"

namespace {

// The servers send the ground, and (x, y) is the middle of the picture.
constexpr int kLift = 10;
constexpr int kAttackEffectKinds = 5;
constexpr int kPacingRange = 20;
constexpr int kInjureTicks = 12, kKnockBack = 2;
constexpr int kMeleeRange = 23, kMeleeHeight = 14;
// Nearer than this in both directions, a monster strikes whatever its frame.
constexpr int kContact = 12;
// A kind drawn with only this many pictures has no striking one.
constexpr int kSetWithoutStrike = 3;
constexpr int kAttackTicks = Mob::frameAttack.size(), kStrikeFrame = 3;
// Values of p1 during an attack.
constexpr int kStriking = 0, kReturning = 1;

}  // namespace

Mob::Mob(int mobIdd, int hp, int level, int maxhp, int x, int y, int minX, int minY, int maxX, int maxY,
         int idloadImagee)
    : mobId(static_cast<std::int16_t>(mobIdd)),
      templateId(idloadImagee),
      idloadimage(idloadImagee),
      hp(hp),
      maxHp(maxhp),
      level(level),
      x(x),
      y(y - kLift),
      xFirst(x),
      yFirst(y - kLift),
      minX(minX),
      minY(minY),
      maxX(maxX),
      maxY(maxY),
      dir(CRes::random(2) == 1 ? 1 : -1),
      idEffectAttack(static_cast<std::int8_t>(CRes::random(kAttackEffectKinds))) {}

void Mob::setInjure() {
    if (hp < 1) return;
    status = MA_INJURE;
    timeStatus = kInjureTicks;
    f = 0;
}

void Mob::setAttack(const Ref<Char>& target) {
    cFocus = target;
    status = MA_ATTACK;
    p1 = kStriking;
    p2 = f = 0;
    // Marks a hit that is still owed. strike clears it when the swing is over; if the status
    // changes before that, showPendingHit delivers the hit.
    isBusyAttackSomeOne = true;
}

void Mob::startDie() {
    hp = 0;
    injureThenDie = true;
    flyOff(-dir);
}

// Skips the flight: the monster is back home and no longer painted at once.
void Mob::ResetToDie() {
    hp = 0;
    injureThenDie = true;
    status = MA_INHELL;
    goHome();
}

void Mob::flyOff(int direction) {
    status = MA_DEADFLY;
    // updateDeadFly adds 1 before it moves, so the monster rises by 4, 3, 2 and 1 pixels, hangs
    // for a tick and then falls faster and faster.
    p1 = -5;
    p2 = 8 * direction;
    p3 = 0;
}

void Mob::goHome() {
    x = xFirst;
    y = yFirst;
}

// Gives 0 when there is no attacker or it is gone, since injureBy does not keep it alive.
// Knock-back and flight then have no sideways movement.
int Mob::attackerDir() const {
    return injureBy ? injureBy->cdir : 0;
}

void Mob::update() {
    guarded("Monster update error", [this] {
        findMissingImages();
        measure();
        showPendingHit();
        ybong = TileMap::findGround(x, y).value_or(y + TileMap::kGroundSearch);
        switch (status) {
            case MA_DEADFLY: updateDeadFly(); break;
            case MA_STANDWAIT: updateStandWait(); break;
            case MA_ATTACK: updateAttack(); break;
            case MA_WALK: updateWalk(); break;
            case MA_INJURE: updateInjure(); break;
            default: break;
        }
    });
}

// An attack that was interrupted has still cost its target the hit points.
void Mob::showPendingHit() {
    if (status == MA_ATTACK || !isBusyAttackSomeOne) return;
    if (cFocus) hurtTarget();
    cFocus = nullptr;
    isBusyAttackSomeOne = false;
}

void Mob::hurtTarget() const {
    cFocus->doInjure(dame, dameMp, false, getTemplate()->mobTemplateId);
}

void Mob::updateDeadFly() {
    constexpr int kHighestBounce = 4, kBouncePause = 15;
    y += ++p1;
    // The drift loses 1 on every second tick but never stops: it stays at 1 in its direction.
    if (GameCanvas::gameTick % 2 == 0 && CRes::abs(p2) > 1) p2 += p2 > 0 ? -1 : 1;
    x += p2;
    frame = 2;

    // Leaving the view below or at either side ends the flight. The top is not tested, because the
    // monster comes down again. Home position and full hit points are restored here.
    if (y > GameScr::gssye * TileMap::size || x < GameScr::gssx * TileMap::size || x > GameScr::gssxe * TileMap::size) {
        goHome();
        status = MA_INHELL;
        p1 = p2 = frame = timeStatus = 0;
        hp = getTemplate()->hp;
        return;
    }
    // A landing at speed 9 turns into a rise of 4. The pause then keeps the ground from being
    // tested for 15 ticks, so the monster does not bounce again while still inside the same cell.
    if (p3 == 0 && TileMap::isGround(x, y)) {
        p1 = -Math::min(p1, kHighestBounce);
        p3 = kBouncePause;
    } else if (p3 > 0) {
        --p3;
    }
}

void Mob::updateWalk() {
    timeStatus = 0;
    const Ref<MobTemplate> kind = getTemplate();
    // The servers say nothing of how a kind moves, so all but the dummy pace alike.
    if (idloadimage != type_MOCNHAN) {
        // This writes to the shared template, so it holds for every monster of the kind.
        kind->type = TYPE_LET;
        kind->speed = 1;
        kind->rangeMove = kPacingRange;
    }
    if (injureThenDie) flyOff(attackerDir());
    if (kind->type == TYPE_DUNG) frame = 0;
    if (kind->type != TYPE_LET || GameCanvas::gameTick % 2 != 0) return;

    x += dir * kind->speed;
    // The direction is chosen by the side of home the monster is on, not just reversed, so one
    // that is far outside its range still walks back.
    if (CRes::abs(x - xFirst) > kind->rangeMove) dir = x > xFirst ? -1 : 1;
    if (++f >= static_cast<int>(framemove.size())) f = 0;
    frame = framemove.at(f);
}

void Mob::updateStandWait() {
    timeStatus = 0;
    if (getTemplate()->type >= TYPE_BAY) return;
    frame = 0;
    // The wait depends on the image set: 27 gives 7 + 10, so walking starts on the 18th tick.
    if (++p1 > idloadimage % 10 + 10) status = MA_WALK;
}

void Mob::updateAttack() {
    if (++f <= 1 && cFocus) GameScr::addEffectKillMobAttack(this, cFocus, 0, idEffectAttack);
    // The rest of the step still runs on this tick, with f at 12 wrapping to the first frame, and
    // returnFromAttack may yet replace the status with MA_STANDWAIT.
    if (f >= kAttackTicks) status = MA_WALK;
    frame = frameAttack.at(f % kAttackTicks);
    if (p1 == kReturning) {
        returnFromAttack();
    } else if (p1 == kStriking) {
        strike();
    }
}

void Mob::strike() {
    const Ref<Char> target = cFocus;
    if (!target) {
        p1 = kReturning;
        return;
    }
    const Ref<MobTemplate> kind = getTemplate();
    const int dx = CRes::abs(target->cx - x), dy = CRes::abs(target->cy - y);
    if (dx <= kMeleeRange || kind->type == TYPE_DUNG)
        frame = kind->imageCount() == kSetWithoutStrike ? 0 : kStrikeFrame;
    // frameAttack begins with 3s, so this holds from the first tick unless the frame was just set
    // to 0 for a kind without a striking picture. Such a kind goes on until contact or one of the
    // other limits.
    if (frame == kStrikeFrame || CRes::abs(x - xFirst) > kind->rangeMove) p1 = kReturning;
    ++p2;
    if ((dx < kContact && dy < kContact) || p2 > kAttackTicks || p1 == kReturning) {
        p1 = kReturning;
        if (dx <= kMeleeRange && dy <= kMeleeHeight) hurtTarget();
        isBusyAttackSomeOne = false;
    }
    dir = x < target->cx ? 1 : -1;
}

void Mob::returnFromAttack() {
    if (getTemplate()->type != TYPE_DUNG) {
        x += (xFirst - x) / 4;
        y += (yFirst - y) / 4;
    }
    // Whole-number division moves nothing once fewer than 4 pixels remain, so the exact spot may
    // never be reached and being close has to do. From 20 away the distance goes 15, 12, 9, 7, 6,
    // 5, 4.
    if (CRes::abs(xFirst - x) <= 4 && CRes::abs(yFirst - y) <= 4) {
        status = MA_STANDWAIT;
        p1 = p2 = 0;
    }
}

void Mob::updateInjure() {
    // f counts up while timeStatus counts down from 12, so the hit effect appears once, halfway
    // through.
    if (++f == kInjureTicks / 2) ServerEffect::addServerEffect(ServerEffect::kHit, x, y - h / 2 - 10, 1);
    frame = frameBeAttack.at(f % frameBeAttack.size());
    if (--timeStatus <= 0) return endInjure();
    const Ref<MobTemplate> kind = getTemplate();
    if (kind->type != TYPE_DUNG && CRes::abs(x - xFirst) < kind->rangeMove) x += kKnockBack * attackerDir();
}

void Mob::endInjure() {
    if ((injureBy && injureThenDie) || hp == 0) {
        flyOff(attackerDir());
    } else {
        goHome();
        status = injureBy && CRes::abs(xFirst - injureBy->cx) <= kMeleeRange ? MA_STANDWAIT : MA_WALK;
        if (injureBy) dir = -attackerDir();
        p1 = p2 = p3 = timeStatus = 0;
    }
    // Cleared last, because the flight, the facing and the choice of status above all read it.
    injureBy = nullptr;
}
