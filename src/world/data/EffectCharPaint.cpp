/*
 * Draws one frame of an effect, turned to the side its owner faces.
 */
#include "world/data/EffectCharPaint.h"

#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"

void EffectInfoPaint::paint(mGraphics& g, int x, int y, int dir) const {
    const int transform = dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR;
    // The offset is mirrored too: with x 100, dx 5 and dir -1 the centre lies at 95.
    SmallImage::drawSmallImage(g, idImg, x + dir * dx, y + dy, transform, StaticObj::VCENTER_HCENTER);
}
