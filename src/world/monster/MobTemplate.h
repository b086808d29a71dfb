/*
 * Holds what the monsters of a kind share, with their pictures; an empty slot in `imgs` is a
 * picture not loaded, and imageCount skips it.
 */
#pragma once

#include <cstdint>

#include "core/Array.h"
#include "core/Ref.h"

class mBitmap;

// What all monsters of a kind share.
class MobTemplate {
public:
    static constexpr int kImageCount = 8;

    std::int8_t rangeMove = 0, speed = 0, type = 0;
    std::int16_t mobTemplateId = 0, idloadimage = 0;
    int hp = 0;
    Array<Ref<mBitmap>> imgs = Array<Ref<mBitmap>>(kImageCount);

    int imageCount() const {
        int count = 0;
        for (const Ref<mBitmap>& image : imgs) count += image ? 1 : 0;
        return count;
    }
};
