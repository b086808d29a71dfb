/*
 * Draws numbers from a 32-bit xorshift state that is seeded on the first draw and again when the
 * clock's seed round changes.
 */
#include "core/mRandom.h"

#include <stdexcept>
#include <string>

#include "platform/Clock.h"

int mRandom::nextInt() {
    return nextInt(INT32_MAX);
}

int mRandom::nextInt(int n) {
    if (n < 0) throw std::invalid_argument("a random number below " + std::to_string(n));
    if (state_ == 0 || round_ != Clock::seedRound()) {
        round_ = Clock::seedRound();
        // The set low bit keeps the seed off 0, which marks an unseeded state and which xorshift
        // could not leave.
        state_ = Clock::randomSeed() | 1;
    }
    // Xorshift, which never returns to 0.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Scales the state to the range by keeping the high half of the product: 0x80000000 with n =
    // 10 gives 5.
    return static_cast<int>(std::uint64_t{state_} * static_cast<std::uint64_t>(n) >> 32);
}
