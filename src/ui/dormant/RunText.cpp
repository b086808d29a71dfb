/*
 * Reveals wrapped text step by step. startDialogChain must come first, for it sets the font, wraps
 * the text into lines and rewinds; updateDlg then advances the position, and paintText draws the
 * finished lines plus the begun part of the current one.
 */
#include "ui/dormant/RunText.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "platform/Text.h"

void RunText::startDialogChain(const std::string& text, int actionType, int xFocus, int yFocus, int w,
                               const Ref<mFont>& font) {
    f = font;
    dlgW = std::min(w, GameCanvas::w - 10);
    dlgChainInfo = f->splitFontArray(text, dlgW);
    dlgActionType = actionType;
    dlgX = xFocus;
    dlgFocusY = yFocus;
    dlgRunX = dlgRunY = 0;
    showDlg = true;
}

void RunText::updateDlg() {
    if (!showDlg || checkDlgStep()) return;
    dlgRunX += 2;
    // A line of five characters goes 2, 4, 6 and gives way on the third call; an empty line takes
    // one call.
    if (dlgRunX >= Text::length(dlgChainInfo[dlgRunY])) {
        dlgRunX = 0;
        ++dlgRunY;
    }
}

bool RunText::nextDlgStep() {
    const bool finished = checkDlgStep();
    dlgRunX = 0;
    // An index equal to the line count is what checkDlgStep reads as finished.
    dlgRunY = finished ? 0 : dlgChainInfo.size();
    return finished;
}

void RunText::paintText(mGraphics& g, int archor) const {
    const bool centred = archor == mFont::CENTER;
    for (int i = 0; i <= dlgRunY && i < dlgChainInfo.size(); ++i) {
        const std::string shown = i < dlgRunY ? dlgChainInfo[i] : Text::slice(dlgChainInfo[i], 0, dlgRunX);
        f->drawString(g, shown, dlgX + (centred ? dlgW / 2 : 0), dlgFocusY + i * hText,
                      centred ? mFont::CENTER : mFont::LEFT);
    }
}
