#pragma once

#include <stdexcept>

#include "core/Array.h"
#include "graphics/mBitmap.h"
#include "platform/Rect.h"

// The frames of a picture, row by row. Throws unless the frame size divides the picture's.
inline Array<Rect> frameGrid(const mBitmap& image, int width, int height) {
    if (width < 1 || height < 1 || image.getWidth() % width != 0 || image.getHeight() % height != 0) {
        throw std::invalid_argument("the frame size does not divide the picture");
    }
    Array<Rect> frames;
    for (int y = 0; y < image.getHeight(); y += height) {
        for (int x = 0; x < image.getWidth(); x += width) frames.push_back({x, y, width, height});
    }
    return frames;
}
