#include "core/Math.h"

#include <cstdint>

int Math::pow(int data, int x) {
    int result = 1;
    for (int i = 0; i < x; ++i) result *= data;
    return result;
}

int Math::sqrt(int a) {
    if (a <= 0) return 0;
    // In 64 bits, or the first guess for the largest values would wrap.
    for (std::int64_t guess = (std::int64_t{a} + 1) / 2;;) {
        const std::int64_t next = a / (2 * guess) + guess / 2;
        if (next >= guess - 1 && next <= guess + 1) return static_cast<int>(next);
        guess = next;
    }
}
