#pragma once

#include <cstdint>

#include "platform/Rect.h"
#include "platform/Texture.h"

// The surface that every frame is composed on, in software, so that a test sees the very pixels a player does.
// Every call is cut to `clip` and to the surface, whatever its coordinates.
namespace Screen {

inline constexpr int kWidth = 800, kHeight = 480;
inline constexpr Rect kBounds{0, 0, kWidth, kHeight};

const Texture& surface();
// Leaves the pixels outside this area as they are, for long runs that nobody looks at.
void confineTo(const Rect& area);

void fill(const Rect& area, std::uint32_t argb, const Rect& clip = kBounds);
// One pixel wide and opaque, without its end point.
void line(int x1, int y1, int x2, int y2, std::uint32_t rgb, const Rect& clip = kBounds);
// `source` must lie within the texture; (x, y) is the top left of the result.
void draw(const Texture& texture, const Rect& source, int x, int y, const Rect& clip = kBounds, int orientation = 0,
          int opacity = 255);

}  // namespace Screen
