#pragma once

#include <string>

#include "core/Ref.h"
#include "graphics/mBitmap.h"
#include "platform/Color.h"
#include "platform/Rect.h"

struct TextStyle;

// The drawing context. Callers work in logical pixels; colour, translation and clip stay until they are changed.
// A missing or freed picture draws nothing.
class mGraphics {
public:
    static constexpr int zoomLevel = 2;
    static constexpr int HCENTER = 1, VCENTER = 2, LEFT = 4, RIGHT = 8, TOP = 16, BOTTOM = 32, BASELINE = 64;
    static constexpr int TRANS_NONE = 0, TRANS_MIRROR_ROT180 = 1, TRANS_MIRROR = 2, TRANS_ROT180 = 3,
                         TRANS_MIRROR_ROT270 = 4, TRANS_ROT90 = 5, TRANS_ROT270 = 6, TRANS_MIRROR_ROT90 = 7;
    static constexpr int SOLID = 0, DOTTED = 1;
    static constexpr int addYWhenOpenKeyBoard = 0;

    void translate(int tx, int ty);
    int getTranslateX() const { return translateX / zoomLevel; }
    int getTranslateY() const { return translateY / zoomLevel + addYWhenOpenKeyBoard; }
    // Replaces the clip; there is no stack.
    void setClip(int x, int y, int w, int h);
    // No translation, and the whole canvas as the clip.
    void resetToCanvas();
    // No translation and no clip.
    void reset();

    void setColor(int rgb) { color_ = Color::fromRgb(rgb); }
    void setColor(int rgb, int percent) { color_ = Color::fromRgb(rgb, static_cast<float>(percent) / 100); }
    void setColor(const Color& color) { color_ = {color.r, color.g, color.b, color_.a}; }
    void disableBlending() { color_.a = 1; }

    void fillRect(int x, int y, int w, int h) { fillRect(x, y, w, h, isClip); }
    void fillRect(int x, int y, int w, int h, bool useClip);
    // Covers w + 1 by h + 1 pixels.
    void drawRect(int x, int y, int w, int h);
    void drawRoundRect(int x, int y, int w, int h, int /*arcWidth*/, int /*arcHeight*/) { drawRect(x, y, w, h); }
    void fillRoundRect(int x, int y, int w, int h, int /*arcWidth*/, int /*arcHeight*/) { fillRect(x, y, w, h); }
    void drawLine(int x1, int y1, int x2, int y2, int passes = zoomLevel);
    void _drawLine(int x1, int y1, int x2, int y2);
    // The label is a band as wide as the surface, or wider for a text wider than that.
    void drawString(const std::string& s, int x, int y, const TextStyle& style, int wString);

    void drawImage(const Ref<mBitmap>& image, int x, int y, int anchor = TOP | LEFT);
    // The whole picture, flipped or turned.
    void drawTransformed(const Ref<mBitmap>& image, int transform, int x, int y, int anchor);
    void drawRegion(const Ref<mBitmap>& bitmap, int x0, int y0, int w0, int h0, int transform, int x, int y,
                    int anchor);
    void drawRegionScalse(const Ref<mBitmap>& bitmap, int x0, int y0, int w0, int h0, int transform, int x, int y,
                          int anchor, int /*tileScale*/) {
        drawRegion(bitmap, x0, y0, w0, h0, transform, x, y, anchor);
    }
    // `opacity` runs from 0 to 255. Of the transforms only the mirror applies.
    void drawRegionOpacity(const Ref<mBitmap>& bitmap, int x0, int y0, int w0, int h0, int transform, int x, int y,
                           int anchor, int opacity);
    // The cores of drawRegion and drawRegionOpacity, in device pixels.
    void _drawRegion(const Image& image, Rect source, int transform, int x, int y, int anchor);
    void _drawRegionOpacity2(const Image& image, Rect source, int transform, int x, int y, int anchor, int opacity);

    // A missing picture measures 1.
    static int getImageWidth(const Ref<mBitmap>& image) { return image ? image->getWidth() : 1; }
    static int getImageHeight(const Ref<mBitmap>& image) { return image ? image->getHeight() : 1; }
    static Rect intersectRect(const Rect& r1, const Rect& r2) { return r1.intersect(r2); }

    // Puts translation, clip and colour back at the end of a scope.
    class Saved;

protected:
    int deviceX(int x) const { return x * zoomLevel + translateX; }
    int deviceY(int y) const { return y * zoomLevel + translateY; }
    Rect storedClip() const;
    Rect effectiveClip() const;
    static Rect place(int w, int h, int transform, int x, int y, int anchor);

    Color color_;
    Rect clip_;
    bool isClip = false;
    bool isTranslate = true;
    int translateX = 0, translateY = 0;
    int clipTX = 0, clipTY = 0;
};

class [[nodiscard]] mGraphics::Saved {
public:
    explicit Saved(mGraphics& g) : g_(g), state_(g) {}
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;
    ~Saved() { g_ = state_; }

private:
    mGraphics& g_;
    mGraphics state_;
};
