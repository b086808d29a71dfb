#pragma once

#include <string>

#include "core/Array.h"
#include "core/Ref.h"
#include "core/mVector.h"

class mBitmap;
class mGraphics;

// The background behind the map and the account screens. The canvas offers these as its own.
class CanvasScenery {
public:
    static constexpr int kLayerCount = 4;

    // False when the type is unknown or one of its layers is missing.
    static bool loadBG(int typeBG);
    // In screen coordinates.
    static void PaintBGGameScr(mGraphics& g);
    // Frees the layers that the account screens loaded.
    static void cleanImgBg();
    static void loadDust();
    // Whether a point of the map is in view.
    static bool isPaint(int x, int y);

    static inline int typeBg = 0;
    static inline int skyColor = 0;
    // By layer, nearest first. A layer scrolls by the camera's x shifted right by its speed.
    static inline Array<Ref<mBitmap>> imgBG = Array<Ref<mBitmap>>(kLayerCount);
    static inline Array<int> imgBGWidth = Array<int>(kLayerCount);
    static inline Array<int> bgSpeed = Array<int>(kLayerCount);
    // The top edges of the four layers.
    static inline int bgLayer0y = 0, bgLayer1y = 0, gshouseY = 0, gsmountainY = 0;
    // The top edges of the two nearest layers on the account screens, and the height of the sky.
    static inline int gsgreenField1Y = 0, gsgreenField2Y = 0, gsskyHeight = 0;
    static inline Ref<mBitmap> imgCloud, imgSun;
    static inline int sunX = 0, sunY = 0;
    static inline Array<int> cloudX = Array<int>(2), cloudY = Array<int>(2);
    static inline mVector<std::string> keybgLoginSelect;

    // Two slots for dust puffs, -1 when free. Nothing takes one: the dust of a run is an effect.
    static inline Array<int> dustState;
};
