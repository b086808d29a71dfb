#pragma once

#include <cstdint>

class mRandom {
public:
    mRandom() = default;
    explicit mRandom(std::int64_t /*ignoredSeed*/) {}

    int nextInt();
    // 0 to n - 1; 0 for 0. A negative n throws.
    int nextInt(int n);
    int nextInt(int a, int b) { return a + nextInt(b - a); }
    int random(int a, int b) { return nextInt(a, b); }

private:
    // Seeded on first use, and again after the clock is replaced, so that class-wide generators see it.
    std::uint32_t state_ = 0;
    std::uint32_t round_ = 0;
};

using MyRandom = mRandom;
