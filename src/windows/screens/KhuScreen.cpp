/*
 * Shows the zones as numbered cells and asks the server for the one the player releases on. A new
 * list comes in through showZones, which fits the scroller to it and opens the screen; until the
 * first one, paintContent draws no grid.
 */
#include "windows/screens/KhuScreen.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "graphics/mFont.h"
#include "net/Service.h"
#include "ui/Scroll.h"
#include "windows/common/WindowKit.h"
#include "windows/screens/CellGridScreen.h"

KhuScreen::KhuScreen() : CellGridScreen(false) {}

Ref<KhuScreen> KhuScreen::gI() {
    static const auto instance = makeRef<KhuScreen>();
    return instance;
}

void KhuScreen::showZones(Bytes crowdLevels) {
    listKhu = std::move(crowdLevels);
    hasList = true;
    srclist->selectedItem = -1;
    // The grid stays where it was, but a shorter list must not be drawn above the view.
    layOutGrid();
    // The limit is read after layOutGrid has given the scroller the new row count.
    srclist->cmy = std::min(srclist->cmy, srclist->cmyLim);
    srclist->cmtoY = std::min(srclist->cmtoY, srclist->cmyLim);
    switchToMe();
}

void KhuScreen::releaseOn(int index) {
    // The request carries the index from zero, while the cell shows index + 1.
    Service::gI()->requestChangeKhu(index);
    GameCanvas::isPointerJustRelease = false;
}

void KhuScreen::paintContent(mGraphics& g) {
    if (hasList) CellGridScreen::paintContent(g);
}

void KhuScreen::paintChoice(mGraphics& g, int index, int x, int y) const {
    const int crowd = listKhu[index];
    // A level other than the first two is drawn red.
    const Ref<mFont>& font = crowd == LOW_LAYER_REGION    ? mFont::tahoma_7_green
                             : crowd == MED_PLAYER_REGION ? mFont::tahoma_7_yellow
                                                          : mFont::tahoma_7_red;
    font->drawString(g, std::to_string(index + 1), x + WindowKit::cellWidth() / 2, y + WindowKit::cellHeight() / 2 - 7,
                     mFont::CENTER);
}
