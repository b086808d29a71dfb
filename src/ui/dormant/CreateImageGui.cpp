#include "ui/dormant/CreateImageGui.h"

#include "windows/character/MainTabNew.h"

void CreateImageGui::LoadImage() {
    for (int i = 0; i < MainTabNew::imgTab.size(); ++i) {
        MainTabNew::imgTab[i] = GameCanvas::loadImage("/interface/screentab" + std::to_string(i) + ".png");
    }
}
