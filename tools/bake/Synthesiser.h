#pragma once

#include <cstdint>
#include <vector>

#include "Score.h"

namespace bake {

constexpr int kSampleRate = 22050;

enum class Playback {
    Once,  ///< the last notes ring out after the score's end
    Loop,  ///< they ring into its beginning, so that the joint cannot be heard
};

/// Plays a score into mono samples. A mix that would clip throws.
std::vector<std::int16_t> synthesise(const Score& score, Playback playback);

}  // namespace bake
