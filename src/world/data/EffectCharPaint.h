#pragma once

#include "core/Array.h"

class mGraphics;

class EffectInfoPaint {
public:
    // Centred on the point plus the frame's offset. Any `dir` but 1 mirrors both.
    void paint(mGraphics& g, int x, int y, int dir = 1) const;

    int idImg = 0, dx = 0, dy = 0;
};

// The frames of an effect.
class EffectCharPaint {
public:
    int idEf = 0;
    Array<EffectInfoPaint> arrEfInfo;
};
