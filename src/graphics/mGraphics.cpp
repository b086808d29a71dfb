/*
 * Turns drawing calls in logical pixels into Screen calls in device pixels. Coordinates are
 * multiplied by zoomLevel and shifted by the running translation, which is itself kept in device
 * pixels, and the result is limited by the clip. Pictures pass from drawImage through
 * drawTransformed and drawRegion to _drawRegion, where the anchor and transform settle the final
 * place. Translation and clip last from call to call until they are reset.
 */
#include "graphics/mGraphics.h"

#include <algorithm>

#include "core/Res.h"
#include "graphics/Image.h"
#include "platform/Font.h"
#include "platform/Screen.h"

namespace {

constexpr int kLabelLift = 4;
constexpr int kLabelHeight = 100;

// True only when all of `bits` are set, so a pair such as BOTTOM | RIGHT must match in full.
bool has(int anchor, int bits) {
    return (anchor & bits) == bits;
}

// In half pixels, so that each offset is truncated only once.
struct HalfOffset {
    int x, y;
};

// The quarter turns have their own cases because `place` later swaps width and height about the
// centre. The -2 for TRANS_ROT270 cancels the slip of 2 added there.
HalfOffset anchorOffset(int w, int h, int transform, int anchor) {
    using G = mGraphics;
    if (transform == G::TRANS_ROT90 && has(anchor, G::BOTTOM | G::RIGHT)) return {-h - w, -w - h};
    if (transform == G::TRANS_ROT90 && has(anchor, G::TOP | G::RIGHT)) return {-h - w, w - h};
    if (transform == G::TRANS_ROT180 && has(anchor, G::BOTTOM | G::LEFT)) return {0, -2 * h};
    if (transform == G::TRANS_ROT270 && has(anchor, G::BOTTOM | G::LEFT)) return {h - w - 2, -w - h};
    if (transform == G::TRANS_ROT270 && has(anchor, G::TOP | G::LEFT)) return {h - w - 2, w - h};
    return {(has(anchor, G::HCENTER) ? -w : 0) + (has(anchor, G::RIGHT) ? -2 * w : 0),
            (has(anchor, G::VCENTER) ? -h : 0) + (has(anchor, G::BOTTOM) ? -2 * h : 0)};
}

Rect zoomed(int x, int y, int w, int h) {
    constexpr int kZoom = mGraphics::zoomLevel;
    return {x * kZoom, y * kZoom, w * kZoom, h * kZoom};
}

}  // namespace

void mGraphics::translate(int tx, int ty) {
    translateX += tx * zoomLevel;
    translateY += ty * zoomLevel;
    // Worked out from the sum, so translating back to 0, 0 clears the flag.
    isTranslate = translateX != 0 || translateY != 0;
}

void mGraphics::setClip(int x, int y, int w, int h) {
    // Remembers the translation of this moment, since the clip is given relative to it.
    clipTX = translateX;
    clipTY = translateY;
    clip_ = zoomed(x, y, w, h);
    isClip = true;
}

void mGraphics::resetToCanvas() {
    // Has to come first, so that setClip records a translation of zero.
    reset();
    setClip(0, 0, Screen::kWidth / zoomLevel, Screen::kHeight / zoomLevel);
}

void mGraphics::reset() {
    isClip = isTranslate = false;
    translateX = translateY = 0;
}

void Res::resetTrans(mGraphics& g) {
    g.resetToCanvas();
}

Rect mGraphics::storedClip() const {
    // Adds the translation from when the clip was set; the current one only decides whether it is
    // added.
    return isTranslate ? Rect{clip_.x + clipTX, clip_.y + clipTY, clip_.w, clip_.h} : clip_;
}

Rect mGraphics::effectiveClip() const {
    return isClip ? storedClip() : Screen::kBounds;
}

void mGraphics::fillRect(int x, int y, int w, int h, bool useClip) {
    Screen::fill({deviceX(x), deviceY(y), w * zoomLevel, h * zoomLevel}, color_.argb(),
                 useClip ? storedClip() : Screen::kBounds);
}

void mGraphics::drawRect(int x, int y, int w, int h) {
    fillRect(x, y, w, 1);
    fillRect(x, y, 1, h);
    // The right and bottom sides lie at x + w and y + h, so a 4 by 3 rectangle covers 5 by 4
    // pixels.
    fillRect(x + w, y, 1, h + 1);
    fillRect(x, y + h, w + 1, 1);
}

void mGraphics::drawLine(int x1, int y1, int x2, int y2, int passes) {
    for (int i = 0; i < passes; ++i) {
        _drawLine(x1 + i, y1 + i, x2 + i, y2 + i);
        // The first pass draws one line and each later one three, so 3 passes draw 7.
        if (i == 0) continue;
        _drawLine(x1 + i, y1, x2 + i, y2);
        _drawLine(x1, y1 + i, x2, y2 + i);
    }
}

void mGraphics::_drawLine(int x1, int y1, int x2, int y2) {
    if (y1 == y2) {
        // The far end is left out: from x 2 to x 6 fills 2 to 5.
        fillRect(std::min(x1, x2), y1, Math::abs(x2 - x1), 1);
    } else if (x1 == x2) {
        fillRect(x1, std::min(y1, y2), 1, Math::abs(y2 - y1));
    } else {
        Screen::line(deviceX(x1), deviceY(y1), deviceX(x2), deviceY(y2), color_.argb(), effectiveClip());
    }
}

void mGraphics::drawString(const std::string& s, int x, int y, const TextStyle& style, int wString) {
    const int extra = wString * zoomLevel > Screen::kWidth ? wString * zoomLevel : 0;
    // The text is aligned within a band at least as wide as the screen, starting at x; only a
    // `wString` wider than the screen widens it.
    const Rect band{deviceX(x), deviceY(y) - kLabelLift, Screen::kWidth + extra, kLabelHeight};
    style.font->draw(s, band, style.align, style.rgb, effectiveClip());
}

void mGraphics::drawImage(const Ref<mBitmap>& image, int x, int y, int anchor) {
    drawTransformed(image, TRANS_NONE, x, y, anchor);
}

void mGraphics::drawTransformed(const Ref<mBitmap>& image, int transform, int x, int y, int anchor) {
    drawRegion(image, 0, 0, getImageWidth(image), getImageHeight(image), transform, x, y, anchor);
}

void mGraphics::drawRegion(const Ref<mBitmap>& bitmap, int x0, int y0, int w0, int h0, int transform, int x, int y,
                           int anchor) {
    if (!bitmap || !bitmap->image) return;
    _drawRegion(*bitmap->image, zoomed(x0, y0, w0, h0), transform, x * zoomLevel, y * zoomLevel, anchor);
}

void mGraphics::drawRegionOpacity(const Ref<mBitmap>& bitmap, int x0, int y0, int w0, int h0, int transform, int x,
                                  int y, int anchor, int opacity) {
    if (!bitmap || !bitmap->image) return;
    _drawRegionOpacity2(*bitmap->image, zoomed(x0, y0, w0, h0), transform, x * zoomLevel, y * zoomLevel, anchor,
                        opacity);
}

Rect mGraphics::place(int w, int h, int transform, int x, int y, int anchor) {
    const HalfOffset offset = anchorOffset(w, h, transform, anchor);
    x += offset.x / 2;
    y += offset.y / 2;
    if (!(transform & Texture::kTranspose)) return {x, y, w, h};
    // A quarter turn is about a point half a pixel above the centre; edges on a half pixel round up.
    const int slip = transform <= TRANS_ROT90 ? 0 : 2;
    // Example: w 10, h 4, TRANS_ROT90, TOP | RIGHT at 0, 0. The offset gives -7, 3 and this step
    // adds 3, -3, so the 4 by 10 result has its top right corner at the anchor. The shift rounds
    // down where the division above rounds towards zero: -5 gives -3 here, but -2 there.
    return {x + ((w - h + slip) >> 1), y + ((h - w) >> 1), h, w};
}

void mGraphics::_drawRegion(const Image& image, Rect source, int transform, int x, int y, int anchor) {
    if (!image.texture) return;
    if (transform < TRANS_NONE || transform > TRANS_MIRROR_ROT90) transform = TRANS_NONE;
    // A negative start moves to 0 without losing width, then the region is cut to the image. This
    // comes before `place`, so the anchor works with the cut size.
    source = Rect{std::max(source.x, 0), std::max(source.y, 0), source.w, source.h}.intersect({0, 0, image.w, image.h});
    const Rect to = place(source.w, source.h, transform, x + translateX, y + translateY, anchor);
    // The bits of a transform are those of a texture's orientation.
    Screen::draw(*image.texture, source, to.x, to.y, effectiveClip(), transform);
}

void mGraphics::_drawRegionOpacity2(const Image& image, Rect source, int transform, int x, int y, int anchor,
                                    int opacity) {
    if (!image.texture) return;
    // No other transform is applied here; the rest draw upright.
    const bool mirrored = transform == TRANS_MIRROR;
    const Rect to = place(source.w, source.h, TRANS_NONE, x + translateX, y + translateY, anchor);
    // What lies beyond the texture is transparent, and keeps its room.
    const Rect inside = source.intersect(image.texture->bounds());
    // For a source at x -4, 10 wide, the part inside starts at 0 and is 6 wide. Plain, it is
    // indented by 4; mirrored, the gap falls on the right and the indent is 0.
    const int indent = mirrored ? source.x + source.w - inside.x - inside.w : inside.x - source.x;
    Screen::draw(*image.texture, inside, to.x + indent, to.y + inside.y - source.y, effectiveClip(),
                 mirrored ? Texture::kFlipX : 0, opacity);
}
