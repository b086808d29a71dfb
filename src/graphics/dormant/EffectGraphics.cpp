/*
 * Draws pictures in software with scaling, rotation and tint. The drawing methods describe their
 * work as a Blit, which holds a source, a target box, a transform, a clip, a tint and an angle,
 * and draw turns it into screen pixels. anchored places the box, and rotated builds on it and
 * stores the pivot that draw reads. The tint and the pivot outlast a call, so the order of calls
 * can affect the result. setClip2 and enClip work as a pair around a stack of saved states.
 */
#include "graphics/dormant/EffectGraphics.h"

#include <cmath>
#include <numbers>

#include "core/Cout.h"
#include "graphics/Image.h"
#include "platform/Font.h"
#include "platform/Screen.h"

namespace {

// White leaves the colours as they are, because draw multiplies by the tint; only the alpha
// changes. An opacity of 100 becomes about 0.39.
Color whiteWith(int opacity) {
    return {1, 1, 1, static_cast<float>(opacity) / 255};
}

int floorOf(double value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace

int EffectGraphics::getIntByColor(const Color& cl) {
    // Truncates rather than rounds, so 0.5 gives 127, and the mask keeps a channel from spilling
    // into its neighbour. Alpha is dropped.
    const auto byte = [](float channel) { return static_cast<int>(channel * 255) & 0xFF; };
    return byte(cl.r) << 16 | byte(cl.g) << 8 | byte(cl.b);
}

Ref<Image> EffectGraphics::blend(const Image& img0, float level, int rgb) {
    Cout::LogError("BLEND ----------------------------------------------------");
    const Color target = Color::fromRgb(rgb);
    // Works on a copy, so img0 keeps its pixels.
    Ref<Image> result = Image::createImage(img0, 0, 0, img0.w, img0.h, TRANS_NONE);
    for (int y = 0; y < img0.h; ++y) {
        for (int x = 0; x < img0.w; ++x) {
            const Color c = Color::fromArgb(result->texture->pixel(x, y));
            if (c.a == 0) continue;
            // At level 0.5 a red of 0.2 moves towards 1.0 and ends at 0.6. The alpha stays, and a
            // level outside 0 to 1 would overshoot, as lerp does not clamp.
            const Color moved{std::lerp(c.r, target.r, level), std::lerp(c.g, target.g, level),
                              std::lerp(c.b, target.b, level), c.a};
            result->texture->setPixel(x, y, moved.argb());
        }
    }
    return result;
}

void EffectGraphics::setBgColor(int rgb) {
    if (std::exchange(currentBGColor, rgb) == rgb) return;
    setColor(Color::fromRgb(rgb));
    Screen::fill(Screen::kBounds, Color::fromRgb(rgb).argb());
}

void EffectGraphics::setClip2(int x, int y, int w, int h) {
    // Has to be read before the translation changes below, since it is the limit that the new
    // rectangle is cut to. Nested groups can therefore narrow the clip but not widen it.
    const Rect outer = effectiveClip();
    groups_.push_back(*this);
    translateX += x;
    translateY += y;
    // The corner already includes the translation: with a translation of 10, 10 and an x and y of
    // 5, it lies at 15, 15.
    clip_ = Rect{translateX, translateY, w, h}.intersect(outer);
    clipTX = clipTY = 0;
    isClip = true;
}

void EffectGraphics::enClip() {
    // The colour chosen inside the group survives its end; the rest of the mGraphics state returns
    // to what setClip2 saved. The tint and pivot belong to this class and are not restored. Needs
    // an earlier setClip2 that is still open.
    const Color color = color_;
    mGraphics::operator=(groups_[groups_.size() - 1]);
    groups_.resize(groups_.size() - 1);
    color_ = color;
}

void EffectGraphics::fillRect(int x, int y, int w, int h, int color, int /*alpha*/) {
    color_ = Color::fromRgb(color, 0.005F);
    fillRect(x, y, w, h);
}

void EffectGraphics::drawString(const std::string& s, int x, int y, const TextStyle& style) {
    // Integer division: the shift is 2 at zoom 2, 1 at zoom 3 or 4, and 0 above that.
    drawString(s, x, y + 4 / zoomLevel, style, 0);
}

EffectGraphics::Blit EffectGraphics::anchored(const Rect& source, int transform, int x, int y, int anchor) const {
    // An unknown transform is drawn upright. The translation is added here, so callers pass points
    // without it.
    if (transform < TRANS_NONE || transform > TRANS_MIRROR_ROT90) transform = TRANS_NONE;
    return {source, place(source.w, source.h, transform, x + translateX, y + translateY, anchor), transform,
            effectiveClip()};
}

void EffectGraphics::_drawRegionOpacity(const Image& image, Rect source, int transform, int x, int y, int anchor,
                                        int opacity) {
    _drawRegionRectOpacity(image, source, transform, x, y, anchor, 0, opacity);
}

void EffectGraphics::_drawRegionRectOpacity(const Image& image, Rect source, int transform, int x, int y, int anchor,
                                            int hRect, int opacity) {
    Blit blit = anchored(source, transform, x, y, anchor);
    // Taken off after placing, so the top edge stays and the bottom rises. The whole source is
    // still drawn: with a height of 32 and an hRect of 8, it is squeezed into 24 rows.
    blit.to.h -= hRect;
    blit.tint = whiteWith(opacity);
    draw(image, blit);
}

void EffectGraphics::drawRegionRect(const Image& image, Rect source, int transform, int x, int y, int anchor, int hRect,
                                    int body, bool isOpacity) {
    // Raises the picture by one device pixel at zoom 2, and by none at zoom 1.
    if (body == 1) y -= zoomLevel - 1;
    // The translucent form keeps the mirror alone; other transforms are drawn upright.
    if (isOpacity && transform != TRANS_MIRROR) transform = TRANS_NONE;
    _drawRegionRectOpacity(image, source, transform, x, y, anchor, hRect, isOpacity ? 100 : 255);
}

void EffectGraphics::drawRegionScale(const Image& image, Rect source, int transform, int x, int y, int anchor,
                                     int tileScale) {
    // A factor of zero would make the power of -1 below infinite, which cannot be converted to an
    // int.
    if (tileScale <= 0) return;
    Blit blit = anchored(source, transform, x, y, anchor);
    // `times` is the power of the factor: 1 for the size, 2 for the offset of the box and -1 for
    // the source corner. At 50 percent a box of 40 by 20 becomes 20 by 10, moved by 10 and 5, and
    // a source x of 8 becomes 16. At 100 nothing changes.
    const auto scaled = [k = tileScale / 100.0](int size, int times) {
        return static_cast<int>(std::pow(k, times) * size);
    };
    const Rect plain = blit.to;
    blit.to = {plain.x + scaled(plain.w, 2), plain.y + scaled(plain.h, 2), scaled(plain.w, 1), scaled(plain.h, 1)};
    blit.source.x = scaled(source.x, -1);
    blit.source.y = scaled(source.y, -1);
    draw(image, blit);
}

EffectGraphics::Blit EffectGraphics::rotated(const Rect& source, int transform, int x, int y, int anchor,
                                             float degrees) {
    // Any other anchor turns about the pivot of the rotation before.
    const bool hasPivot = anchor == (VCENTER | LEFT) || anchor == (VCENTER | HCENTER);
    if (hasPivot) {
        // Includes the translation, as the target box does, because draw measures both in the same
        // screen coordinates.
        pivotX_ = x + translateX;
        pivotY_ = y + translateY;
    }
    Blit blit = anchored(source, transform, x, y, hasPivot ? anchor : 0);
    blit.clip = Screen::kBounds;
    blit.degrees = degrees;
    return blit;
}

void EffectGraphics::drawRegionRotate(const Image& image, Rect source, int transform, int x, int y, int anchor,
                                      float rotate2) {
    draw(image, rotated(source, transform, x, y, anchor, rotate2));
}

void EffectGraphics::drawRegionRotateOpacity(const mBitmap& bitmap, Rect source, int x, int y, int anchor, float rotate,
                                             int opacity) {
    color_.a = opacity >= 100 ? 1 : 0;
    // From logical to device pixels: at zoom 2 an area of 16 by 16 at 4, 0 becomes 32 by 32 at 8,
    // 0.
    source = {source.x * zoomLevel, source.y * zoomLevel, source.w * zoomLevel, source.h * zoomLevel};
    Blit blit = rotated(source, TRANS_NONE, x * zoomLevel, y * zoomLevel, anchor, rotate);
    blit.tint = whiteWith(opacity);
    if (bitmap.image) draw(*bitmap.image, blit);
    tint_ = kNoTint;
}

void EffectGraphics::drawRegion2(const Image& image, Rect source, int transform, int x, int y, int anchor) {
    Blit blit = anchored(source, transform == TRANS_MIRROR ? transform : TRANS_NONE, x, y, anchor);
    // The blit carries its own tint, and resetting tint_ afterwards ends a colour left by
    // drawRegionGui or drawImageScale.
    blit.tint = image.colorBlend;
    draw(image, blit);
    tint_ = kNoTint;
}

void EffectGraphics::drawRegionGui2(const Image& image, const Rect& to) {
    // The source is as wide as the target, so columns map one to one while rows stretch. It takes
    // tint_, which drawRegionGui sets.
    draw(image, {{0, 0, to.w, image.h}, to, TRANS_NONE, Screen::kBounds, tint_});
}

void EffectGraphics::drawRegionT(const Image& image, const Rect& to, int transform, const Rect& source) {
    if (transform != TRANS_NONE && transform != TRANS_MIRROR) return;
    // Turns a row counted from the bottom into one from the top: in an image 64 high, a source y
    // of 0 with height 16 starts at row 48.
    draw(image, {{source.x, image.h - source.y - source.h, source.w, source.h}, to, transform, Screen::kBounds, tint_});
}

void EffectGraphics::drawImagaByDrawTexture(const Image& image, int x, int y) {
    drawWhole(image, {deviceX(x), deviceY(y), image.w, image.h}, TRANS_NONE);
}

void EffectGraphics::drawImageScale(const Image& image, int x, int y, int w, int h, int tranform) {
    // Set before drawWhole, which reads it.
    tint_ = {1, 0, 0, 1};
    const bool mirrored = tranform != 0;
    // When mirrored, x is the right edge: an x of 100 and a w of 30 cover 70 to 100.
    drawWhole(image, {deviceX(mirrored ? x - w : x), deviceY(y), w * zoomLevel, h * zoomLevel},
              mirrored ? TRANS_MIRROR : TRANS_NONE);
}

void EffectGraphics::drawImageSimple(const Image& image, int x, int y) {
    // The point is multiplied by the zoom alone; no translation is added.
    drawWhole(image, {x * zoomLevel, y * zoomLevel, image.w, image.h}, TRANS_NONE);
}

void EffectGraphics::drawWhole(const Image& image, const Rect& to, int transform) const {
    draw(image, {{0, 0, image.w, image.h}, to, transform, Screen::kBounds, tint_});
}

// Each pixel of the screen is taken back through the rotation and the stretch to the texel that it shows.
void EffectGraphics::draw(const Image& image, const Blit& blit) const {
    // An empty box has to stop here, since its width and height are divisors below.
    if (!image.texture || blit.to.empty()) return;
    // Flips and quarter turns are settled before the loop, in the texture and in the source
    // rectangle, so the loop handles just the stretch and the free angle.
    const Texture& texture = image.texture->oriented(blit.transform);
    const Rect from = image.texture->orientedRect(blit.source, blit.transform);
    const double cosine = std::cos(blit.degrees * std::numbers::pi / 180);
    const double sine = std::sin(blit.degrees * std::numbers::pi / 180);
    // A turned picture can reach outside its box, so the whole clipped screen is searched for it.
    const Rect area = (blit.degrees == 0 ? blit.to : Screen::kBounds).intersect(blit.clip).intersect(Screen::kBounds);
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            // Samples at the pixel's centre. Without rotation the pivot cancels out below, so one
            // left from an earlier call does no harm.
            const double dx = x + 0.5 - pivotX_;
            const double dy = y + 0.5 - pivotY_;
            // The inverse of a clockwise turn. At 90 degrees, a pixel 10 below the pivot takes its
            // colour from 10 to the right of it. Unturned, with 2 texels stretched over 4 pixels,
            // pixel 1 gives 0.375 and texel 0, and pixel 2 gives 0.625 and texel 1.
            const double u = (pivotX_ + dx * cosine + dy * sine - blit.to.x) / blit.to.w;
            const double v = (pivotY_ - dx * sine + dy * cosine - blit.to.y) / blit.to.h;
            // The upper bound is excluded because 1 would point one texel past the source.
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            const Color c = Color::fromArgb(texture.pixel(from.x + floorOf(u * from.w), from.y + floorOf(v * from.h)));
            const Color& t = blit.tint;
            Screen::fill({x, y, 1, 1}, Color{c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a}.argb());
        }
    }
}
