#pragma once

#include "core/Ref.h"
#include "world/effect/FrameImage.h"

// The pictures of the grid menu and its buttons.
struct CreateImageGui {
    // Never loaded.
    static inline Ref<FrameImage> fraClose, fraFocusIngame, fraBack, fraMenu, fraButton, fraStatusArea, fraCloseMenu,
        fralevelup, fraButton2, fraContact, fraEvent;

    static void LoadImage();
};
