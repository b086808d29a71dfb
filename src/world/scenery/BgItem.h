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
    static constexpr int kImageCount = 400;

    static inline Array<Ref<mBitmap>> imgobj = Array<Ref<mBitmap>>(kImageCount);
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
