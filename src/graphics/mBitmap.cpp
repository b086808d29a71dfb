/*
 * Gives the size of a picture, and drops its texture together with its entry in the image list.
 */
#include "graphics/mBitmap.h"

#include "graphics/Image.h"

int mBitmap::getWidth() const {
    return image ? image->getWidth() : 1;
}

int mBitmap::getHeight() const {
    return image ? image->getHeight() : 1;
}

void mBitmap::cleanImg() {
    if (image) image->texture = nullptr;
    Image::listImgLoad.remove(key);
}
