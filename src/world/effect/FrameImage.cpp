/*
 * Cuts a vertical strip into equal frames and draws one by its index.
 */
#include "world/effect/FrameImage.h"

#include "graphics/ImageEffect.h"
#include "graphics/mGraphics.h"

FrameImage::FrameImage(int ID, int width, int height)
    : Id(ID),
      imgFrame(ImageEffect::setImage(ID)),
      frameWidth(width),
      frameHeight(height),
      nFrame(checkedDiv(mGraphics::getImageHeight(imgFrame), height)) {
    // A strip 42 high with frames of 14 gives the edges 0, 14 and 28.
    for (int i = 0; i < nFrame; ++i) pos.push_back(i * frameHeight);
}

void FrameImage::drawFrame(int idx, int x, int y, int trans, int anchor, mGraphics& g) {
    if (!imgFrame) {
        // This call only asks for the missing picture again; drawing waits for a later one.
        imgFrame = ImageEffect::setImage(Id);
    } else if (pos.has(idx)) {
        g.drawRegion(imgFrame, 0, pos[idx], frameWidth, frameHeight, trans, x, y, anchor);
    }
}
