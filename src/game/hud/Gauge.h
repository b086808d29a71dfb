#pragma once

#include <cstdint>
#include <string>

#include "core/Ref.h"

class mBitmap;
class mGraphics;

// The HUD's bars: a picture shown from the left, as far as the value reaches.
namespace Gauge {

// From 0 to `width`, whatever numbers a server sends.
int filled(std::int64_t value, std::int64_t maximum, int width);
// The first `stub` pixels always show.
void paint(mGraphics& g, const Ref<mBitmap>& bar, int x, int y, std::int64_t value, std::int64_t maximum, int stub = 0);
std::string label(int value, int maximum);

}  // namespace Gauge
