// The skill animation: ticks choose the step, and painting starts and plays what the step names.

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "world/character/Char.h"
#include "world/data/EffectCharPaint.h"
#include "world/data/SkillPaint.h"
#include "world/skill/Arrow.h"
#include "world/skill/Skill.h"

namespace {

struct LayerCue {
    int effect, dx, dy;
};

std::array<LayerCue, 3> cuesOf(const SkillInfoPaint& step) {
    return {{{step.effS0Id, step.e0dx, step.e0dy},
             {step.effS1Id, step.e1dx, step.e1dy},
             {step.effS2Id, step.e2dx, step.e2dy}}};
}

}  // namespace

void Char::setSkillPaint(const Ref<SkillPaint>& animation, int stance) {
    skillPaint = animation;
    sType = stance;
    indexSkill = -1;
    effectLayers = {};
}

const Array<SkillInfoPaint>* Char::skillInfoPaint() const {
    if (!skillPaint) return nullptr;
    return sType == Skill::ATT_STAND ? &skillPaint->skillStand : &skillPaint->skillfly;
}

void Char::updateSkillPaint() {
    if (!skillPaint) return;
    if (GameCanvas::gameTick % 2 == 0) ++indexSkill;
    if (indexSkill < skillInfoPaint()->size()) return;
    setSkillPaint(nullptr, sType);
    arr = nullptr;
    // Somebody who has drowned meanwhile must not get up again.
    if (!isDead()) changeStatusStand();
}

void Char::dropSkillAnimation() {
    indexSkill = skillInfoPaint()->size();
    skillPaint = nullptr;
    eff = nullptr;
    indexEff = -1;
}

void Char::paintCharWithSkill(mGraphics& g) {
    paintCharWithSkill(g, indexSkill, cx, cy + kFeetSink);
}

void Char::paintCharWithSkill(mGraphics& g, int index, int xchar, int ychar) {
    if (!skillPaint) return;
    // There is no step until the first even tick.
    const SkillInfoPaint* step = skillInfoPaint()->find(index);
    if (step) startSkillStep(*step, xchar, ychar);
    paintCharWithoutSkill(g, xchar, ychar);
    if (step) paintEffectLayers(g, *step, xchar, ychar);
}

// Runs on every repaint of the step, which holds what it starts at the beginning until the next step.
void Char::startSkillStep(const SkillInfoPaint& step, int x, int y) {
    cf = step.status;
    const auto cues = cuesOf(step);
    for (std::size_t i = 0; i < cues.size(); ++i) {
        if (cues[i].effect != 0) effectLayers[i] = {GameScr::efs.valueOr(cues[i].effect - 1)};
    }
    if (const Ref<Arrowpaint> pictures = GameScr::arrs.valueOr(step.arrowId - 1)) {
        arr = makeRef<Arrow>(this, pictures, x + step.adx, y + step.ady);
    }
}

void Char::paintEffectLayers(mGraphics& g, const SkillInfoPaint& step, int x, int y) {
    const auto cues = cuesOf(step);
    const int dir = cdir == 1 ? 1 : -1;
    for (std::size_t i = 0; i < cues.size(); ++i) {
        EffectLayer& layer = effectLayers[i];
        if (!layer.effect) continue;
        if (layer.dx == 0) layer.dx = cues[i].dx;
        if (layer.dy == 0) layer.dy = cues[i].dy;
        const Array<EffectInfoPaint>& frames = layer.effect->arrEfInfo;
        if (frames.has(layer.frame)) frames[layer.frame].paint(g, x + dir * layer.dx, y + layer.dy, dir);
        if (++layer.frame >= frames.size()) layer = {};
    }
}
