#pragma once

#include "core/Array.h"

class EffectInfoPaint {
public:
    int idImg = 0, dx = 0, dy = 0;
};

// The frames of an effect.
class EffectCharPaint {
public:
    int idEf = 0;
    Array<EffectInfoPaint> arrEfInfo;
};
