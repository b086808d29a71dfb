/*
 * Converts between packed ARGB integers and float channels; 0x80 as red becomes 0.5 and comes back
 * as 0x80.
 */
#pragma once

#include <cstdint>

// Channels are fractions; a byte counts in 256ths.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr Color fromRgb(int rgb, float alpha = 1) {
        return {fraction(rgb >> 16), fraction(rgb >> 8), fraction(rgb), alpha};
    }
    static constexpr Color fromArgb(std::uint32_t argb) {
        // Alpha is divided by 255, so that 0xFF is exactly 1, fully opaque.
        return fromRgb(static_cast<int>(argb), static_cast<float>(argb >> 24) / 255);
    }
    constexpr std::uint32_t argb() const { return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b); }

    bool operator==(const Color&) const = default;

private:
    static constexpr float fraction(int value) { return static_cast<float>(value & 0xFF) / 256; }
    static constexpr std::uint32_t byte(float value) {
        // Without this, 1 would give 256 and spill into the next channel.
        if (value >= 1) return 255;
        return value > 0 ? static_cast<std::uint32_t>(value * 256) : 0;
    }
};
