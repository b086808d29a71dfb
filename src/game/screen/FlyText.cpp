/*
 * Runs the rising numbers from five fixed slots, which startFlyText fills and updateFlyText moves
 * and frees; with all five busy a new text is dropped.
 */
#include "game/screen/FlyText.h"

#include "app/GameCanvas.h"
#include "core/Math.h"
#include "game/GameScr.h"
#include "graphics/mFont.h"

namespace {

constexpr int kRise = 30;

Ref<mFont> fontOf(int style) {
    switch (style) {
        case GameScr::kFlyExperience: return mFont::number_yellow_xp;
        case GameScr::kFlyMana: return mFont::number_green_mp;
        default: return mFont::number_red_hp;
    }
}

}  // namespace

std::array<FlyText, 5> FlyText::slots;

void FlyText::update() {
    if (!isBusy()) return;
    // With dy at -2, risen reaches 30 on the 15th update and the text still shows; the 16th makes
    // it 32 and frees the slot.
    risen += Math::abs(dy);
    if (risen > kRise) risen = kFree;
    x += dx;
    y += dy;
}

void FlyText::paint(mGraphics& g) const {
    if (isBusy() && GameCanvas::isPaint(x, y)) fontOf(style)->drawStringBorder(g, text, x, y, mFont::CENTER);
}

void GameScr::startFlyText(const std::string& flyString, int x, int y, int dx, int dy, int color) {
    for (FlyText& slot : FlyText::slots) {
        if (slot.isBusy()) continue;
        // The last 0 is risen, which marks the slot as busy.
        slot = {flyString, x, y, dx, dy, color, 0};
        return;
    }
}

void GameScr::updateFlyText() {
    for (FlyText& slot : FlyText::slots) slot.update();
}

void GameScr::paintFlyText(mGraphics& g) {
    for (const FlyText& slot : FlyText::slots) slot.paint(g);
}
