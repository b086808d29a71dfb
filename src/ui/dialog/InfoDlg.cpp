/*
 * Keeps one message box in static state and counts it down. update takes a tick off delay and
 * hides the box when it reaches 0, while showWait also locks it, which changes what paint draws.
 */
#include "ui/dialog/InfoDlg.h"

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "graphics/mFont.h"
#include "ui/Paint.h"
#include "ui/text/mResources.h"

namespace {

constexpr int kWaitTicks = 5000;
// A quick answer must not flash the box.
constexpr int kUnseenTicks = 10;

}  // namespace

void InfoDlg::show(const std::optional<std::string>& newTitle, const std::optional<std::string>& subtitle, int ticks) {
    if (!newTitle) return;
    isShow = true;
    title = *newTitle;
    subtitke = subtitle;
    delay = ticks;
}

void InfoDlg::showWait() {
    showWait(mResources::PLEASEWAIT);
}

void InfoDlg::showWait(const std::string& str) {
    show(str, std::nullopt, kWaitTicks);
    // show leaves isLock as it was, so the lock is set here; hide releases it.
    isLock = true;
}

void InfoDlg::hide() {
    title.clear();
    subtitke.reset();
    isLock = isShow = false;
    delay = 0;
}

void InfoDlg::update() {
    // A delay of 3 hides the box on the third update.
    if (delay > 0 && --delay == 0) hide();
}

void InfoDlg::paint(mGraphics& g) {
    // Starting from 5000 ticks, a locked box stays unseen until delay has dropped to 4990; an
    // unlocked one is not held back.
    if (!isShow || (isLock && delay > kWaitTicks - kUnseenTicks) || GameScr::isPaintAlert) return;
    Paint::paintFrame(GameCanvas::hw - 64, 10, 128, 40, g);
    if (subtitke && !isLock) {
        mFont::tahoma_8b->drawString(g, title, GameCanvas::hw, 18, mFont::CENTER);
        mFont::tahoma_7_white->drawString(g, *subtitke, GameCanvas::hw, 32, mFont::CENTER);
    } else {
        mFont::tahoma_8b->drawString(g, title, GameCanvas::hw + (isLock ? 5 : 0), 23, mFont::CENTER);
    }
}
