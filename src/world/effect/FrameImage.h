#pragma once

#include "core/Array.h"
#include "core/Ref.h"

class mBitmap;
class mGraphics;

// An effect picture that holds equal frames from top to bottom.
class FrameImage {
public:
    FrameImage(int ID, int width, int height);

    // A frame that the strip lacks draws nothing.
    void drawFrame(int idx, int x, int y, int trans, int anchor, mGraphics& g);

    int Id = 0;
    Ref<mBitmap> imgFrame;
    int frameWidth = 0, frameHeight = 0;
    int nFrame = 0;
    // The top edge of each frame.
    Array<int> pos;
};
