#pragma once

#include <cstdint>
#include <string>

#include "core/Array.h"
#include "core/Ref.h"
#include "core/mHashtable.h"

class mBitmap;
class mGraphics;

// A decoration: a template, or a copy of one placed on the map.
class BgItem {
public:
    // By image id; the atlas makes it anew whenever it is reset.
    static Array<Ref<mBitmap>>& imgobj;
    // The paths that have been tried, so that a missing picture is not looked for on every repaint.
    static inline mHashtable<std::string, bool> imgPathLoad;

    static Ref<mBitmap> createBgItem(int id);
    static void cleanImg();

    void paint(mGraphics& g) const;

    int id = 0;
    std::int16_t idImage = 0;
    std::int8_t layer = 0;
    int x = 0, y = 0, dx = 0, dy = 0;
    int trans = 0, transX = 0, transY = 0;
    Bytes tileX, tileY;
};
