#pragma once

#include <array>

#include "core/Array.h"
#include "graphics/mGraphics.h"

// A drawing context that also scales, rotates and tints, pixel by pixel. The game needs none of this.
// Arguments are device pixels unless a comment says otherwise.
class EffectGraphics : public mGraphics {
public:
    static constexpr Color transParentColor{1, 1, 1, 0};

    static Color setColorMiniMap(int rgb) { return Color::fromRgb(rgb); }
    static std::array<float, 3> getRGB(const Color& cl) { return {cl.r * 256, cl.g * 256, cl.b * 256}; }
    static int getIntByColor(const Color& cl);
    static bool isNotTranColor(const Color& color) { return color != Color{} && color != transParentColor; }
    // A copy whose visible pixels have moved towards `rgb` by the fraction `level`.
    static Ref<Image> blend(const Image& img0, float level, int rgb);

    // Clears the screen to the colour, when it is a new one.
    void setBgColor(int rgb);
    // Until enClip, everything is cut to the rectangle and placed from its top left.
    void setClip2(int x, int y, int w, int h);
    void enClip();

    using mGraphics::drawString;
    using mGraphics::fillRect;
    // Logical. The alpha is fixed, and next to nothing.
    void fillRect(int x, int y, int w, int h, int color, int alpha);
    // Logical, without the lift of the other form.
    void drawString(const std::string& s, int x, int y, const TextStyle& style);

    // Opacities run from 0 to 255.
    void _drawRegionOpacity(const Image& image, Rect source, int transform, int x, int y, int anchor, int opacity);
    // `tileScale` is a percentage.
    void drawRegionScale(const Image& image, Rect source, int transform, int x, int y, int anchor, int tileScale);
    // Unclipped, and turned clockwise by degrees about the anchor point.
    void drawRegionRotate(const Image& image, Rect source, int transform, int x, int y, int anchor, float rotate2);
    // Logical.
    void drawRegionRotateOpacity(const mBitmap& bitmap, Rect source, int x, int y, int anchor, float rotate,
                                 int opacity);
    // Squeezed to a height less by `hRect`.
    void drawRegionRect(const Image& image, Rect source, int transform, int x, int y, int anchor, int hRect, int body,
                        bool isOpacity);
    void _drawRegionRectOpacity(const Image& image, Rect source, int transform, int x, int y, int anchor, int hRect,
                                int opacity);
    // Tinted with the image's colorBlend.
    void drawRegion2(const Image& image, Rect source, int transform, int x, int y, int anchor);
    void drawRegionGui() { tint_ = Color::fromRgb(0x0C5414); }
    // The leftmost columns of the picture, stretched over the height of `to`.
    void drawRegionGui2(const Image& image, const Rect& to);
    // Only for no transform and the mirror. `source` counts its rows from the bottom.
    void drawRegionT(const Image& image, const Rect& to, int transform, const Rect& source);

    // The point and the size are logical. None of these is clipped.
    void drawImagaByDrawTexture(const Image& image, int x, int y);
    // Leaves the tint red.
    void drawImageScale(const Image& image, int x, int y, int w, int h, int tranform);
    void drawImageSimple(const Image& image, int x, int y);

private:
    struct Blit {
        Rect source, to;
        int transform = TRANS_NONE;
        Rect clip;
        Color tint = kNoTint;
        float degrees = 0;
    };

    static constexpr Color kNoTint{1, 1, 1, 1};

    Blit anchored(const Rect& source, int transform, int x, int y, int anchor) const;
    Blit rotated(const Rect& source, int transform, int x, int y, int anchor, float degrees);
    void drawWhole(const Image& image, const Rect& to, int transform) const;
    void draw(const Image& image, const Blit& blit) const;

    Color tint_ = kNoTint;
    int currentBGColor = 0;
    int pivotX_ = 0, pivotY_ = 0;
    Array<mGraphics> groups_;
};
