#pragma once

#include <string>

#include "core/Ref.h"

class Image;

// The handle by which every owner holds a picture.
class mBitmap {
public:
    mBitmap() = default;
    explicit mBitmap(Ref<Image> imgg) : image(std::move(imgg)) {}

    // The logical size; 1 without an image.
    int getWidth() const;
    int getHeight() const;
    // Frees the pixels. The size stays, and drawing does nothing.
    void cleanImg();

    static Ref<mBitmap> createBitmap(const Ref<mBitmap>& bitmap) { return bitmap; }

    Ref<Image> image;
    // Pixel size, of downloaded pictures only.
    int w = 0, h = 0;
    // Logical size.
    int width = 0, height = 0;
    std::string key;
};
