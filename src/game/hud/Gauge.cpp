/*
 * Works out how many pixels of a bar a value fills, and draws that much of the picture from its
 * left edge.
 */
#include "game/hud/Gauge.h"

#include "graphics/StaticObj.h"
#include "graphics/mGraphics.h"

namespace Gauge {

int filled(std::int64_t value, std::int64_t maximum, int width) {
    // Also keeps a zero maximum away from the division below.
    if (maximum <= 0 || value <= 0) return 0;
    if (value >= maximum) return width;
    // The product may not fit 64 bits.
    return static_cast<int>(static_cast<long double>(value) * width / static_cast<long double>(maximum));
}

void paint(mGraphics& g, const Ref<mBitmap>& bar, int x, int y, std::int64_t value, std::int64_t maximum, int stub) {
    const int width = mGraphics::getImageWidth(bar), height = mGraphics::getImageHeight(bar);
    // Only the part beyond the stub is scaled: a bar 100 wide with a stub of 19 at half value
    // shows 19 + 40 = 59 pixels.
    const int shown = stub + filled(value, maximum, width - stub);
    if (shown > 0) g.drawRegion(bar, 0, 0, shown, height, mGraphics::TRANS_NONE, x, y, StaticObj::TOP_LEFT);
}

std::string label(int value, int maximum) {
    return std::to_string(value) + "/" + std::to_string(maximum);
}

}  // namespace Gauge
