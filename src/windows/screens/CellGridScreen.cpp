/*
 * Lays out, scrolls and draws a grid of choices inside the overlay box, and leaves the choices
 * themselves to the derived class. Each paint gives the scroller its geometry from the current
 * count, and key handling then picks a cell in that grid. The count can change in between, so a
 * selected index is checked against it before use.
 */
#include "windows/screens/CellGridScreen.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mGraphics.h"
#include "ui/Scroll.h"
#include "windows/common/WindowKit.h"
#include "windows/screens/OverlayScreen.h"

CellGridScreen::CellGridScreen(bool dims)
    : OverlayScreen(170, GameCanvas::hh - 75, dims), srclist(WindowKit::makeUnselectedScroll()) {}

bool CellGridScreen::hasSelection() const {
    return srclist->selectedItem >= 0 && srclist->selectedItem < choiceCount();
}

void CellGridScreen::update() {
    OverlayScreen::update();
    pulse.update();
}

void CellGridScreen::updateKey() {
    if (WindowKit::performIfTappedOrKey(cmdClose, KeyIndex::kFire)) return;
    srclist->updateKey();
    srclist->updatecm();
    // The release stays set for tScreen::updateKey below unless releaseOn clears it.
    if (GameCanvas::isPointerJustRelease && hasSelection()) releaseOn(srclist->selectedItem);
    tScreen::updateKey();
}

int CellGridScreen::rowCount() const {
    // Rounds up to whole rows: 11 choices are raised to 15 and give 3 rows, 16 give (16 + 4) / 5 =
    // 4.
    return (std::max(minKhu, choiceCount()) + kColumns - 1) / kColumns;
}

void CellGridScreen::layOutGrid() const {
    const int w = WindowKit::cellWidth(), h = WindowKit::cellHeight();
    srclist->setStyle(rowCount(), w, xpaint + 15, ypaint + h / 4 + 22, 140, 118, true, kColumns);
}

void CellGridScreen::paintContent(mGraphics& g) {
    const mGraphics::Saved saved(g);
    const int w = WindowKit::cellWidth(), h = WindowKit::cellHeight();
    const int rows = rowCount();
    layOutGrid();
    srclist->setClip(g);
    for (int k = 0; k < rows * kColumns; ++k) {
        const int x = xpaint + 15 + k % kColumns * w, y = ypaint + 32 + k / kColumns * h;
        g.drawImage(loadImageInterface::ImgItem, x, y);
        // Cells past the last choice stay empty frames.
        if (k >= choiceCount()) continue;
        paintChoice(g, k, x, y);
    }
    if (const int s = srclist->selectedItem; hasSelection() && showsFocus(s)) {
        pulse.paint(g, xpaint + w * (s % kColumns) - w / 4 + 26, ypaint + h * (s / kColumns) - w / 4 + 43);
    }
}
