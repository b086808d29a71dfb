#include "platform/GameTime.h"

#include "platform/Clock.h"

namespace GameTime {
namespace {

int currentScale = 1;
// Both times when the scale last changed.
std::int64_t gameTimeThen = 0, uptimeThen = 0;

}  // namespace

void setScale(int scale) {
    gameTimeThen = now();
    uptimeThen = Clock::uptime();
    currentScale = scale;
}

int scale() {
    return currentScale;
}

std::int64_t now() {
    return gameTimeThen + (Clock::uptime() - uptimeThen) * currentScale;
}

}  // namespace GameTime
