/*
 * Cuts a picture into frames, steers through them by a sequence, and tests collisions between
 * rectangles. setImage replaces the frames and repairs what depends on them: the sequence, the
 * size and the position. A change of frame size or transform also moves the sprite, so that its
 * reference pixel keeps its place. The collision tests share solidArea, which turns the collision
 * rectangle and moves it to the sprite's position.
 */
#include "graphics/dormant/Sprite.h"

#include "graphics/dormant/FrameGrid.h"
#include "graphics/dormant/TiledLayer.h"

namespace {

bool isTransform(int transform) {
    return transform >= Sprite::TRANS_NONE && transform <= Sprite::TRANS_MIRROR_ROT90;
}

}  // namespace

void Sprite::setImage(const Ref<mBitmap>& img, int frameWidth, int frameHeight) {
    // Cuts the grid before a member changes, so a frame size that does not divide the picture
    // throws and leaves the sprite as it was.
    const bool fewer = frameGrid(*img, frameWidth, frameHeight).size() < frames.size();
    const bool resized = frameWidth != srcFrameWidth || frameHeight != srcFrameHeight;
    // Read while the old frame size still holds, so that the reference pixel can be put back after
    // the change.
    const int refX = getRefPixelX();
    const int refY = getRefPixelY();
    // A custom sequence may name frames that are gone, for instance frame 7 when 8 frames become
    // 6. Clearing the flag makes initializeFrames build the default one.
    if (fewer) customSequenceDefined = false;
    initializeFrames(img, frameWidth, frameHeight, !fewer);
    if (!resized) return;

    setWidthImpl(frameWidth);
    setHeightImpl(frameHeight);
    initCollisionRectBounds();
    setRefPixelPosition(refX, refY);
    // Applies the current turn again, because the size set above is that of the upright frame: 16
    // by 32 turned a quarter is 32 wide and 16 high.
    computeTransformedBounds(t_currentTransformation);
}

void Sprite::initializeFrames(const Ref<mBitmap>& image, int fWidth, int fHeight, bool maintainCurFrame) {
    frames = frameGrid(*image, fWidth, fHeight);
    sourceImage = image;
    srcFrameWidth = fWidth;
    srcFrameHeight = fHeight;
    if (!maintainCurFrame) sequenceIndex = 0;
    if (!customSequenceDefined) useDefaultSequence();
}

void Sprite::useDefaultSequence() {
    frameSequence.clear();
    for (int i = 0; i < frames.size(); ++i) frameSequence.push_back(i);
}

void Sprite::setFrameSequence(const std::optional<Array<int>>& sequence) {
    if (sequence) {
        if (sequence->empty()) throw std::invalid_argument("an empty frame sequence");
        // Checks the whole sequence before storing it, so a bad frame number leaves the old one in
        // force.
        for (const int frame : *sequence) {
            if (!frames.has(frame)) throwBadIndex(frame, frames.size());
        }
        frameSequence = *sequence;
    } else {
        useDefaultSequence();
    }
    customSequenceDefined = sequence.has_value();
    sequenceIndex = 0;
}

void Sprite::setFrame(int index) {
    // The index is a place in the sequence, not a frame number: in the sequence 3, 5, index 1
    // selects frame 5.
    if (!frameSequence.has(index)) throwBadIndex(index, frameSequence.size());
    sequenceIndex = index;
}

void Sprite::defineReferencePixel(int refX, int refY) {
    dRefX = refX;
    dRefY = refY;
}

void Sprite::setRefPixelPosition(int refX, int refY) {
    // Moves by the difference between the wanted and the present place, so x itself need not be
    // worked out from the transform.
    x += refX - getRefPixelX();
    y += refY - getRefPixelY();
}

Rect Sprite::transformed(Rect rect, int transform) const {
    if (!isTransform(transform)) return {};
    // Flips come before the swap of axes, as they measure against the upright frame. In a frame 20
    // wide, a rectangle at x 2 and 5 wide moves to 13.
    if (transform & X_FLIP) rect.x = srcFrameWidth - rect.x - rect.w;
    if (transform & Y_FLIP) rect.y = srcFrameHeight - rect.y - rect.h;
    return transform & INVERTED_AXES ? Rect{rect.y, rect.x, rect.h, rect.w} : rect;
}

void Sprite::computeTransformedBounds(int transform) {
    // Without this check transformed would return an empty rectangle, and the sprite would shrink
    // to nothing.
    if (!isTransform(transform)) throw std::invalid_argument("no such transform");
    const Rect bounds = transformed({0, 0, srcFrameWidth, srcFrameHeight}, transform);
    setWidthImpl(bounds.w);
    setHeightImpl(bounds.h);
}

// The move comes first, so a bad transform leaves the sprite moved but not turned.
void Sprite::setTransform(int transform) {
    // Old place of the reference pixel minus the new one: if it goes from 3 to 12 within the
    // sprite, the sprite moves 9 to the left.
    x += getTransformedPtX(dRefX, dRefY, t_currentTransformation) - getTransformedPtX(dRefX, dRefY, transform);
    y += getTransformedPtY(dRefX, dRefY, t_currentTransformation) - getTransformedPtY(dRefX, dRefY, transform);
    computeTransformedBounds(transform);
    t_currentTransformation = transform;
}

void Sprite::defineCollisionRectangle(int rectX, int rectY, int rectWidth, int rectHeight) {
    if (rectWidth < 0 || rectHeight < 0) throw std::invalid_argument("a collision rectangle of negative size");
    collisionRect = {rectX, rectY, rectWidth, rectHeight};
}

Rect Sprite::solidArea(bool pixelLevel) const {
    // An empty area makes a hidden sprite collide with nothing.
    if (!visible) return {};
    Rect area = transformed(collisionRect, t_currentTransformation);
    // Cuts a collision rectangle that reaches beyond the sprite to the sprite's own bounds; no
    // pixels are compared.
    if (pixelLevel) area = area.intersect({0, 0, width, height});
    return {x + area.x, y + area.y, area.w, area.h};
}

bool Sprite::collidesWith(const Sprite& s, bool pixelLevel) const {
    return !solidArea(pixelLevel).intersect(s.solidArea(pixelLevel)).empty();
}

bool Sprite::collidesWith(const TiledLayer& t, bool pixelLevel) const {
    const Rect overlap = solidArea(pixelLevel).intersect({t.x, t.y, t.width, t.height});
    if (!t.visible || overlap.empty()) return false;
    const auto column = [&](int at) { return checkedDiv(at - t.x, TiledLayer::cellWidth); };
    const auto row = [&](int at) { return checkedDiv(at - t.y, TiledLayer::cellHeight); };
    // The -1 names the last pixel covered. With cells 16 high, an overlap from 16 that is 16 high
    // touches row 1 alone; without it row 2 would count too.
    for (int r = row(overlap.y); r <= row(overlap.y + overlap.h - 1); ++r) {
        for (int c = column(overlap.x); c <= column(overlap.x + overlap.w - 1); ++c) {
            if (t.getCell(c, r) != 0) return true;
        }
    }
    return false;
}

bool Sprite::collidesWith(const mBitmap& image, int imageX, int imageY, bool pixelLevel) const {
    // The picture counts as one solid rectangle, whatever its pixels hold.
    return !solidArea(pixelLevel).intersect({imageX, imageY, image.getWidth(), image.getHeight()}).empty();
}
