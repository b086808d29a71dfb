#pragma once

#include "core/Ref.h"
#include "world/effect/FrameImage.h"

// The layout that goes with the grid menu's buttons. The HUD does not use it.
struct PaintInfoGameScreen {
    // The strip of the touch buttons; never loaded.
    static inline Ref<FrameImage> fraButton;
    // Where the panels with the target and with the map's name hang from the top edge.
    static inline int xTargetPanel = 0, xMapName = 0;

    static void loadPaintInfo();
};
