#pragma once

#include "core/Ref.h"
#include "core/mHashtable.h"
#include "graphics/mBitmap.h"

// An effect sheet, loaded on first use.
class ImageEffect {
public:
    explicit ImageEffect(int Id);

    // Null for a missing sheet, which is looked for again next time.
    static Ref<mBitmap> setImage(int Id);
    static void SetRemoveAll() { hashImageEff.clear(); }

    static inline mHashtable<int, Ref<ImageEffect>> hashImageEff;

    int IdImage;
    Ref<mBitmap> img;
};
