#pragma once

#include <optional>

#include "core/Array.h"
#include "graphics/dormant/Layer.h"
#include "graphics/mBitmap.h"
#include "platform/Rect.h"

class TiledLayer;

struct mSprite {
    static constexpr int TRANS_NONE = 0, TRANS_MIRROR_ROT180 = 1, TRANS_MIRROR = 2, TRANS_ROT180 = 3,
                         TRANS_MIRROR_ROT270 = 4, TRANS_ROT90 = 5, TRANS_ROT270 = 6, TRANS_MIRROR_ROT90 = 7;
};

// Frames cut from one picture, with a sequence, a transform about a reference pixel and a collision rectangle.
class Sprite : public Layer, public mSprite {
public:
    // The bits of a transform.
    static constexpr int Y_FLIP = 1, X_FLIP = 2, INVERTED_AXES = 4;
    // With these, every pixel counts as solid.
    static constexpr int ALPHA_BITMASK = 0, FULLY_OPAQUE_ALPHA = 0;

    static bool intersectRect(int r1x1, int r1y1, int r1x2, int r1y2, int r2x1, int r2y1, int r2x2, int r2y2) {
        return r2x1 < r1x2 && r2y1 < r1y2 && r1x1 < r2x2 && r1y1 < r2y2;
    }

    // Fewer frames than before restart the sequence. The reference pixel stays where it is on the screen.
    void setImage(const Ref<mBitmap>& img, int frameWidth, int frameHeight);

    // Cuts the frames. A custom sequence stays.
    void initializeFrames(const Ref<mBitmap>& image, int fWidth, int fHeight, bool maintainCurFrame);
    // Nothing means all frames in order.
    void setFrameSequence(const std::optional<Array<int>>& sequence);
    void setFrame(int index);
    int getFrame() const { return sequenceIndex; }
    int getRawFrameCount() const { return frames.size(); }
    int getFrameSequenceLength() const { return frameSequence.size(); }
    void nextFrame() { sequenceIndex = checkedMod(sequenceIndex + 1, frameSequence.size()); }
    void prevFrame() { sequenceIndex = checkedMod(sequenceIndex + frameSequence.size() - 1, frameSequence.size()); }

    void defineReferencePixel(int refX, int refY);
    void setRefPixelPosition(int refX, int refY);
    int getRefPixelX() const { return x + getTransformedPtX(dRefX, dRefY, t_currentTransformation); }
    int getRefPixelY() const { return y + getTransformedPtY(dRefX, dRefY, t_currentTransformation); }
    int getTransformedPtX(int ptX, int ptY, int transform) const { return transformed({ptX, ptY, 1, 1}, transform).x; }
    int getTransformedPtY(int ptX, int ptY, int transform) const { return transformed({ptX, ptY, 1, 1}, transform).y; }
    void setTransform(int transform);
    void initCollisionRectBounds() { collisionRect = {0, 0, width, height}; }

    void defineCollisionRectangle(int rectX, int rectY, int rectWidth, int rectHeight);
    // `pixelLevel` only narrows the test to the layers' own bounds.
    bool collidesWith(const Sprite& s, bool pixelLevel) const;
    bool collidesWith(const TiledLayer& t, bool pixelLevel) const;
    bool collidesWith(const mBitmap& image, int imageX, int imageY, bool pixelLevel) const;

    Ref<mBitmap> sourceImage;
    Array<Rect> frames;
    Array<int> frameSequence;

private:
    // Empty, at the origin, for a transform that does not exist.
    Rect transformed(Rect rect, int transform) const;
    void computeTransformedBounds(int transform);
    void useDefaultSequence();
    // On the screen; empty while hidden.
    Rect solidArea(bool pixelLevel) const;

    int srcFrameWidth = 0, srcFrameHeight = 0;
    int sequenceIndex = 0;
    bool customSequenceDefined = false;
    int dRefX = 0, dRefY = 0;
    Rect collisionRect;
    int t_currentTransformation = TRANS_NONE;
};
