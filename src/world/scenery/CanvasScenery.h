#pragma once

// Backgrounds, clouds, dust and water splashes. The canvas offers these as its own.
class CanvasScenery {
public:
    static bool loadBG(int typeBG);
    static void loadDust();
};
