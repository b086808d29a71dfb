/*
 * Fills a plain rectangle with a colour picked by index: 0 background, 1 border, 2 light, and dark
 * outside that range.
 */
#include "windows/character/MainTabNew.h"

#include "graphics/mGraphics.h"
#include "ui/Paint.h"

void MainTabNew::paintRectLowGraphic(mGraphics& g, int x, int y, int w, int h, int indexColor) {
    static const Array<int> colors = {Paint::COLORBACKGROUND, Paint::COLORBORDER, Paint::COLORLIGHT};
    g.setColor(colors.valueOr(indexColor, Paint::COLORDARK));
    g.fillRect(x, y, w, h);
}
