/*
 * Draws a character in layers, from the name and flag through shadow and body to arrow and effect.
 * A dead one gets name, flag and corpse only, and one outside the view loses its running skill
 * animation. Bodies go through Figure, which needs the frame that the motion or skill code left in
 * cf. Painting also changes state: a one-shot effect started by callEff moves on only while it is
 * painted.
 */
#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "world/character/Char.h"
#include "world/character/Figure.h"
#include "world/data/EffectCharPaint.h"
#include "world/map/GroundShadow.h"
#include "world/skill/Arrow.h"

void Char::paint(mGraphics& g) {
    paintCharName_HP_MP_Overhead(g);
    paintFlag(g);
    if (isDead()) {
        const Ref<mBitmap>& corpse = loadImageInterface::chardie;
        g.drawImage(corpse, cx - mGraphics::getImageWidth(corpse) / 2, cy + 14 - mGraphics::getImageHeight(corpse));
        return;
    }
    paintShadow(g);
    if (!isPaint()) {
        if (skillPaint) dropSkillAnimation();
        return;
    }
    // A casting body is drawn later, above all others.
    if (!skillPaint) paintCharWithoutSkill(g);
    if (arr) arr->paint(g);
    paintOneShotEffect(g);
    // Again, to lie above the effects.
    paintFlag(g);
}

bool Char::isPaint() const {
    return GameCanvas::isPaint(cx, cy);
}

void Char::paintCharName_HP_MP_Overhead(mGraphics& g) const {
    mFont::tahoma_7_white->drawString(g, cName, cx + 3, cy - ch - 5, mFont::CENTER, mFont::tahoma_7_grey);
}

void Char::paintFlag(mGraphics& g) const {
    constexpr int kSize = 12, kFrames = 3;
    // Three rows of 12 pixels for each typePk, changing every third tick: typePk 2 at tick 7 gives
    // 12 * (6 + 2) = 96.
    const int top = kSize * (kFrames * typePk + GameCanvas::gameTick / 3 % kFrames);
    if (typePk < 0 || top >= mGraphics::getImageHeight(loadImageInterface::iconpk)) return;
    g.drawRegion(loadImageInterface::iconpk, 0, top, kSize, kSize, mGraphics::TRANS_NONE, cx, cy - 75,
                 StaticObj::VCENTER_HCENTER);
}

void Char::paintShadow(mGraphics& g) const {
    GroundShadow{cx, xSd, cybong}.paint(g, 15);
}

void Char::paintCharWithoutSkill(mGraphics& g) const {
    paintCharWithoutSkill(g, cx, cy + kFeetSink);
}

void Char::paintCharWithoutSkill(mGraphics& g, int x, int y) const {
    if (ischangingMap) return;
    // Moves the legs and body, but not the head, to the next image number.
    const int limbImageShift = statusMe == A_RUN && cf == Figure::kRise ? 1 : 0;
    Figure{head, body, leg}.paint(g, cf, x, y, cdir, limbImageShift);
}

void Char::paintChar(mGraphics& g, int x, int y) {
    // The character drawn is the one being viewed, not the one this is called on.
    const Ref<Char>& shown = GameScr::currentCharViewInfo;
    if (!shown) return;
    const int feet = GameCanvas::isTouchControlLargeScreen ? y - 25 : y + 16;
    Figure{shown->head, shown->body, shown->leg}.paint(g, Figure::standingFrame(shown->cp1), x, feet);
}

void Char::callEff(int effId) {
    // A new effect replaces one still running; if none is found, indexEff goes back to -1.
    eff = GameScr::efs.valueOr(effId);
    indexEff = eff ? 0 : -1;
}

void Char::paintOneShotEffect(mGraphics& g) {
    if (!eff || indexEff < 0) return;
    if (const EffectInfoPaint* frame = eff->arrEfInfo.find(indexEff)) frame->paint(g, cx, cy + kFeetSink);
    // Moves on at even ticks only, so a frame normally lasts two ticks.
    if (GameCanvas::gameTick % 2 == 0 && ++indexEff >= eff->arrEfInfo.size()) {
        eff = nullptr;
        indexEff = -1;
    }
}
