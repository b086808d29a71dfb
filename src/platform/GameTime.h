#pragma once

#include <cstdint>

// The time that timed updates go by. It stands still while something else covers the game. Main thread only.
namespace GameTime {

// 0 pauses, 1 is the normal pace.
void setScale(int scale);
int scale();
// Milliseconds from an arbitrary start.
std::int64_t now();

}  // namespace GameTime
