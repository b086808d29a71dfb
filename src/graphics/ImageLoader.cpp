/*
 * Finds the bitmap for a game path. loadImage looks first in the table of listed bitmaps, then for
 * a stored record, then among the packaged pictures, the last two by a name that depends on the
 * zoom level.
 */
#include "graphics/ImageLoader.h"

#include "core/Resources.h"
#include "core/Rms.h"
#include "core/Util.h"
#include "core/mSystem.h"
#include "graphics/Image.h"
#include "graphics/mGraphics.h"

namespace {

std::string variantOf(const std::string& path) {
    // At zoom 2 "/bg/may0.png" becomes "/x2/bg/may0". The extension has to go because
    // Image::createImage appends ".png" itself.
    return ImageLoader::cutPng("/x" + std::to_string(mGraphics::zoomLevel) + path);
}

Ref<mBitmap> bitmapOf(const Ref<Image>& image) {
    image->width = image->w;
    image->height = image->h;
    auto bitmap = makeRef<mBitmap>(image);
    // The image keeps device pixels and the bitmap gets logical ones: 96 at zoom 2 gives 48.
    bitmap->width = image->w / mGraphics::zoomLevel;
    bitmap->height = image->h / mGraphics::zoomLevel;
    return bitmap;
}

}  // namespace

Ref<mBitmap> ImageLoader::loadImage(const std::string& path) {
    if (Ref<mBitmap> listed = Image::listImgLoad.get(path)) return listed;

    const std::string variant = variantOf(path);
    if (const auto record = Rms::loadRMS(mSystem::getPathRMS(variant))) {
        const Ref<Image> image = Image::createImage(*record);
        if (!image) return nullptr;
        // A damaged download must not hide the packaged picture.
        if (image->w > 0) {
            Ref<mBitmap> bitmap = bitmapOf(image);
            bitmap->w = image->w;
            bitmap->h = image->h;
            return bitmap;
        }
    }
    const Ref<Image> image = Image::createImage(Resources::res + variant);
    // The callback receives the path as it was asked for, without zoom folder.
    if (!image && onMissing) onMissing(path);
    return image ? bitmapOf(image) : nullptr;
}

std::string ImageLoader::cutPng(const std::string& path) {
    for (const char* extension : {".bytes", ".jpg", ".png"}) {
        // The extension is found anywhere in the path, and the first of the three that occurs ends
        // the search.
        if (path.find(extension) != std::string::npos) return Util::replace(path, extension, "");
    }
    return path;
}

bool ImageLoader::isRMS(const std::string& path) {
    return Rms::loadRMS(path).has_value();
}

bool ImageLoader::CheckRMSloadImage(const std::string& path) {
    // Looks the path up as given, without the zoom folder that loadImage puts in front.
    return isRMS(mSystem::getPathRMS(path));
}

bool ImageLoader::checkImageReource(const std::string& path) {
    return Image::CheckTonTaiAnhDuoiReSource(Resources::res + variantOf(path));
}

void ImageLoader::XoaToanBoRms() {
    Rms::deleteAllRecord();
}
