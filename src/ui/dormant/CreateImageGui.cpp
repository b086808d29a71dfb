/*
 * Runs the PaintInfoGameScreen loading first, then fills each existing slot of MainTabNew::imgTab
 * from the picture numbered like it.
 */
#include "ui/dormant/CreateImageGui.h"

#include "game/dormant/PaintInfoGameScreen.h"
#include "windows/character/MainTabNew.h"

void CreateImageGui::LoadImage() {
    PaintInfoGameScreen::loadPaintInfo();
    for (int i = 0; i < MainTabNew::imgTab.size(); ++i) {
        MainTabNew::imgTab[i] = GameCanvas::loadImage("/interface/screentab" + std::to_string(i) + ".png");
    }
}
