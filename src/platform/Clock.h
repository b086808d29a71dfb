#pragma once

#include <cstdint>

// The game's one source of time and chance.
namespace Clock {

// Milliseconds since the epoch; never steps back.
std::int64_t now();
// Milliseconds since the program started.
std::int64_t uptime();
int localHour();

// Under a manual clock the main thread only moves the time on; other threads really sleep.
void sleep(int milliseconds);

// A different value on each call.
std::uint32_t randomSeed();
// Moves on with each useManual(), so that a generator seeded before it seeds itself again.
std::uint32_t seedRound();

// Stops the clock, so that it moves only through advance() and sleep(), and makes the seeds repeatable.
void useManual(std::int64_t start, std::uint32_t seed);
void advance(std::int64_t milliseconds);

}  // namespace Clock
