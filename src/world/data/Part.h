#pragma once

#include <cstdint>

#include "core/Array.h"

class PartImage {
public:
    std::int16_t id = 0;
    std::int8_t dx = 0, dy = 0;
};

// The pictures of one head, body or pair of legs.
class Part {
public:
    int type = 0;
    Array<PartImage> pi;
};
