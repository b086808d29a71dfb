#pragma once

#include <array>
#include <cstddef>
#include <utility>

// Clears a set of flags and, on give(), puts back what they held, so that a step runs as if they were not set.
template <std::size_t N>
class HeldFlags {
public:
    HeldFlags() = default;
    explicit HeldFlags(const std::array<bool*, N>& flags) : flags_(flags) {
        for (std::size_t i = 0; i < N; ++i) held_[i] = std::exchange(*flags_[i], false);
    }

    void give() const {
        for (std::size_t i = 0; i < N; ++i) *flags_[i] = held_[i];
    }

private:
    std::array<bool*, N> flags_{};
    std::array<bool, N> held_{};
};
