#pragma once

#include "core/mVector.h"
#include "graphics/mBitmap.h"
#include "platform/Rect.h"
#include "ui/dormant/RunText.h"
#include "ui/dormant/iCommand.h"

// A tiled conversation box with running text and buttons.
class GuiCommunication {
public:
    static inline RunText runText;
    static inline mVector<Ref<iCommand>> buttons;

    static void paint(mGraphics& g);
    static void paintDialog(mGraphics& g, int xDia, int yDia, int wDia, int hDia, int Indexcolor);
    static void paintTabNew(mGraphics& g, int xTab, int yTab, int wTab, int hTab, bool ismore, int colorBack);
    static void paintRectLowGraphic(mGraphics& g, int x, int y, int w, int h, int indexColor);
    // Covers the box with 32-pixel tiles; the last row and column end on its edges.
    static void paintTiles(mGraphics& g, const Ref<mBitmap>& tile, const Rect& box);
};
