/*
 * Cuts two rectangles to their common part, one axis at a time and in 64 bits, so that a start
 * plus a size cannot overflow.
 */
#include "platform/Rect.h"

#include <algorithm>
#include <cstdint>

namespace {

int overlap(std::int64_t start1, int size1, std::int64_t start2, int size2) {
    constexpr std::int64_t kFloor = -30000;
    // Starts 0 and 100 with sizes of 10 give 10 - 100 = -90, which counts as empty; the floor
    // keeps such gaps within an int.
    return static_cast<int>(std::max(std::min(start1 + size1, start2 + size2) - std::max(start1, start2), kFloor));
}

}  // namespace

Rect Rect::intersect(const Rect& other) const {
    return {std::max(x, other.x), std::max(y, other.y), overlap(x, w, other.x, other.w),
            overlap(y, h, other.y, other.h)};
}
