#include "game/dormant/PaintInfoGameScreen.h"

#include "app/GameCanvas.h"

// Hangs the target panel at mid-width and the map's name at the right edge.
void PaintInfoGameScreen::loadPaintInfo() {
    xTargetPanel = GameCanvas::hw;
    xMapName = GameCanvas::w;
}
