/*
 * Cuts each request down to what is visible and then writes it to one software surface, which a
 * static inside target() holds. Fills and draws intersect their area with the caller's clip and
 * with the shared `drawable` area before SDL sees it, and lines are built from one-pixel fills.
 * The helpers blit() and blend() check nothing themselves and rely on that cutting.
 */
#include "platform/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Screen {
namespace {

// Lies within kBounds at all times, so cutting to it also cuts to the surface.
Rect drawable = kBounds;

Texture& target() {
    static Texture texture(kWidth, kHeight, true);
    return texture;
}

SDL_Rect native(const Rect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

// Both rectangles are already cut to their surfaces.
void blit(const Texture& texture, const Rect& from, const Rect& to) {
    SDL_Rect source = native(from);
    SDL_Rect destination = native(to);
    // This SDL call does no clipping of its own, so a rectangle that reached past a surface would
    // touch memory outside it.
    SDL_LowerBlit(texture.native(), &source, target().native(), &destination);
}

// SDL blends a translucent row several times faster than it fills with a translucent colour.
void blend(const Rect& area, std::uint32_t argb) {
    static const Texture row(kWidth, 1, true);
    const Rect from{0, 0, area.w, 1};
    const SDL_Rect used = native(from);
    // The row has no alpha channel, so the top byte of the colour has no effect here; the alpha
    // modulation below carries it instead.
    SDL_FillRect(row.native(), &used, argb);
    SDL_SetSurfaceBlendMode(row.native(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(row.native(), static_cast<Uint8>(argb >> 24));
    for (int y = area.y; y < area.y + area.h; ++y) blit(row, from, {area.x, y, area.w, 1});
}

}  // namespace

const Texture& surface() {
    return target();
}

void confineTo(const Rect& area) {
    // An area wholly outside the surface leaves an empty rectangle, and then nothing is drawn
    // until the next call.
    drawable = area.intersect(kBounds);
}

void fill(const Rect& area, std::uint32_t argb, const Rect& clip) {
    const Rect visible = area.intersect(clip).intersect(drawable);
    const std::uint32_t alpha = argb >> 24;
    if (visible.empty() || alpha == 0) return;
    if (alpha == SDL_ALPHA_OPAQUE) {
        const SDL_Rect rect = native(visible);
        SDL_FillRect(target().native(), &rect, argb);
    } else {
        blend(visible, argb);
    }
}

void line(int x1, int y1, int x2, int y2, std::uint32_t rgb, const Rect& clip) {
    const Rect visible = clip.intersect(drawable);
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const bool steep = std::abs(dy) > std::abs(dx);
    // Walks the surface along the line's longer axis, so that far-off ends cost nothing.
    const int first = std::max(steep ? std::min(y1, y2) : std::min(x1, x2), 0);
    // The width bounds steep lines too: it exceeds the height, and fill() drops the rows beyond
    // the surface.
    const int last = std::min(steep ? std::max(y1, y2) : std::max(x1, x2), kWidth);
    for (int along = first; along < last; ++along) {
        const double centre = along + 0.5;
        // Takes the line's position at the middle of each pixel. From (0, 0) to (4, 2) the values
        // are 0.25, 0.75, 1.25 and 1.75, so the rows are 0, 0, 1 and 1. The divisor cannot be
        // zero, because a line without length never enters the loop.
        const double across = steep ? x1 + (centre - y1) * dx / dy : y1 + (centre - x1) * dy / dx;
        const int other = static_cast<int>(std::floor(across));
        fill(steep ? Rect{other, along, 1, 1} : Rect{along, other, 1, 1}, rgb | 0xFF000000, visible);
    }
}

void draw(const Texture& texture, const Rect& source, int x, int y, const Rect& clip, int orientation, int opacity) {
    // A source that sticks out of the texture is refused as a whole, not trimmed, since a trimmed
    // one would shift the picture.
    if (source.empty() || opacity <= 0 || source.intersect(texture.bounds()) != source) return;
    const Rect from = texture.orientedRect(source, orientation);
    const Rect to = Rect{x, y, from.w, from.h}.intersect(clip).intersect(drawable);
    if (to.empty()) return;

    const Texture& picture = texture.oriented(orientation);
    // SDL keeps this value in the surface, so it is set on each draw; otherwise an earlier opacity
    // would linger.
    SDL_SetSurfaceAlphaMod(picture.native(), static_cast<Uint8>(std::min(opacity, SDL_ALPHA_OPAQUE)));
    // Whatever was cut off at the left or top is skipped in the source as well: with x = -10 and a
    // width of 50, `to` starts at 0 with width 40 and reading starts at from.x + 10.
    blit(picture, {from.x + to.x - x, from.y + to.y - y, to.w, to.h}, to);
}

}  // namespace Screen
