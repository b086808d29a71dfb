/*
 * Holds the player's own character and runs the tick of any character. update is the guarded
 * entry; a living character's tick goes through shadow, arrow, camera and skill animation, then
 * own or reported movement, and last the hurt pose or the handler for statusMe. A dead body leaves
 * that path early and only falls.
 */
#include "world/character/Char.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "core/Music.h"
#include "game/GameScr.h"
#include "game/QuickSlot.h"
#include "platform/Log.h"
#include "world/character/Figure.h"
#include "world/map/TileMap.h"
#include "world/skill/Arrow.h"
#include "world/skill/Skill.h"
#include "world/skill/SkillTemplates.h"

namespace {

constexpr int kHurtTicks = 4;
constexpr int kFootstepTicks = 33, kFootstepVolume = 12;

}  // namespace

Ref<Char> Char::myChar() {
    if (!myCharr) {
        myCharr = makeRef<Char>();
        myCharr->becomeOwn();
    }
    return myCharr;
}

void Char::startAfresh() {
    *this = Char();
    // The assignment has cleared me and cmtoChar and emptied mQuickslot, so this must come after
    // it. becomeOwn appends its five slots; on a filled array they would add to the old ones.
    becomeOwn();
}

void Char::becomeOwn() {
    me = cmtoChar = true;
    for (int i = 0; i < kQuickSlotCount; ++i) mQuickslot.push_back(makeRef<QuickSlot>());
}

int Char::getdxSkill() const {
    const Ref<QuickSlot> slot = myChar()->mQuickslot.valueOr(0);
    // Only a missing slot falls back to myskill. A slot without a skill, or with an unknown one,
    // has a reach of 0.
    if (!slot) return myskill ? myskill->dx : 0;
    if (slot->idSkill == -1) return 0;
    const Ref<SkillTemplate> skill = SkillTemplates::get(slot->idSkill);
    return skill ? skill->getRange(skill->level) : 0;
}

void Char::doInjure(int /*HPShow*/, int /*MPShow*/, bool /*isBoss*/, int /*idBoss*/) {
    // updateTick counts this down and skips the status handler meanwhile, so a hit halts that
    // movement for four ticks; another hit starts the count again.
    isInjure = kHurtTicks;
    cf = Figure::kHurt;
}

void Char::moveMainChar(int toX, int toY) {
    cx = toX;
    cy = toY;
    cyStartFall = 0;
}

void Char::update() {
    if (ischangingMap) return;
    // A failure costs this character its tick, not the others theirs.
    guarded("Character update error", [this] { updateTick(); });
}

void Char::updateTick() {
    // Keys, skills and servers end falls too.
    if (statusMe != A_FALL) cyStartFall = 0;
    if (statusMe == A_DEAD) return updateDeadBody();

    updateShadown();
    // The local reference keeps the arrow alive through its own update, even if arr is cleared
    // during it.
    if (const Ref<Arrow> flying = arr) flying->update();
    aimCamera();
    updateSkillPaint();
    if (me) {
        updateOwn();
    } else {
        updateOther();
    }
    if (isInjure > 0) {
        cf = Figure::kHurt;
        --isInjure;
    } else {
        updateStatus();
    }
    if (!me) settleAtLastReport();
}

void Char::updateStatus() {
    switch (statusMe) {
        case A_STAND: updateCharStand(); break;
        case A_RUN:
            // Goes by the global tick, so the first footstep comes up to 32 ticks after a run
            // begins.
            if (me && GameCanvas::gameTick % kFootstepTicks == 0) {
                Music::play(Music::RUN, kFootstepVolume);
                isStartSoundRun = true;
            }
            updateCharRun();
            break;
        case A_JUMP: updateCharJump(); break;
        case A_FALL: updateCharFall(); break;
        case A_DEADFLY: updateCharDeadFly(); break;
        case A_NOTHING:
        case A_INJURE:
            // No movement handler runs in these states to choose a frame, so the hurt pose would
            // stay.
            if (cf == Figure::kHurt) cf = Figure::kStand;
            break;
        case A_WATERRUN: updateCharWaterRun(); break;
        case A_WATERDOWN: updateCharWaterDown(); break;
        default: break;
    }
}

void Char::updateDeadBody() {
    if (TileMap::isGround(cx, cy) || cy >= TileMap::pxh) return;
    // From rest the body drops 1, 2, then 3 pixels, 6 after three ticks, and speeds up to at most
    // 20 a tick.
    cvy = std::min(cvy + 1, kMaxFallSpeed);
    cy = std::min(cy + cvy, TileMap::pxh);
    report();
    if (TileMap::isGround(cx, cy) || cy == TileMap::pxh) {
        cvy = 0;
        cy = TileMap::tileYofPixel(cy + kLandingReach);
        // Reports again, because the landing has just moved cy onto a tile edge.
        report();
    }
    aimCamera();
}

void Char::aimCamera() const {
    if (!cmtoChar) return;
    GameScr::cmtoX = cx - GameScr::gW2;
    GameScr::cmtoY = cy - GameScr::gH23;
    // Without touch control the view is shifted towards the side that the character faces.
    if (!GameCanvas::isTouchControl) GameScr::cmtoX += cdir * GameScr::gW6;
}

void Char::updateShadown() {
    xSd = cx;
    // With no ground in reach, the shadow goes to the far end of the search, kGroundSearch below
    // the feet.
    const int ground = TileMap::findGround(cx, cy).value_or(cy + TileMap::kGroundSearch);
    cybong = ground == cy ? cy : TileMap::tileYofPixel(ground);
}
