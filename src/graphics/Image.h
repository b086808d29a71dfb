#pragma once

#include <memory>
#include <string>

#include "core/Array.h"
#include "core/Ref.h"
#include "core/dormant/ArrayCast.h"
#include "core/mHashtable.h"
#include "graphics/mBitmap.h"
#include "platform/Color.h"

class Texture;

// A texture with its size in device pixels.
class Image : public ByteConversions {
public:
    Image();

    // A packaged picture, named without its extension; null when there is none.
    static Ref<Image> createImage(const std::string& filename);
    // Null for no bytes; an image of size 0 for bytes that are no PNG.
    static Ref<Image> createImage(const Bytes& imageData);
    static Ref<Image> createImage(const Bytes& imageData, int offset, int lenght);
    // A copy of a rectangle, mirrored for transform 2.
    static Ref<Image> createImage(const Image& src, int x, int y, int w, int h, int transform);
    static Ref<Image> createImage(int w, int h);
    // Shares the texture.
    static Ref<Image> createImage(const Image& img);
    static Ref<Image> createEmptyImage();
    // The first `w` values become the bottom row.
    static Ref<Image> createRGBImage(const Array<int>& rbg, int w, int h, bool bl);
    static Ref<Image> createImageSprite(const std::string& filename) { return createImage(filename); }
    static Ref<Image> createImageOLD(const std::string& filename) { return createImage(filename); }
    static Ref<Image> loadImageFromAsset(const std::string& url) { return createImage(url); }

    // For other threads: these wait until update() has made the image.
    static Ref<Image> _createEmptyImage();
    static Ref<Image> _createImage(const std::string& filename);
    static Ref<Image> _createImage(const Bytes& imageData);
    static Ref<Image> _createImage(const Image& src, int x, int y, int w, int h, int transform);
    static Ref<Image> _createImage(int w, int h);
    static void update();

    // Logical sizes; a missing bitmap measures 1.
    int getWidth() const;
    int getHeight() const;
    static int getWidth(const Ref<mBitmap>& img) { return img ? img->getWidth() : 1; }
    static int getHeight(const Ref<mBitmap>& img) { return img ? img->getHeight() : 1; }
    static int getImageWidth(const Image& image) { return image.getWidth(); }
    static int getImageHeight(const Image& image) { return image.getHeight(); }
    int getRealImageWidth() const { return w; }
    int getRealImageHeight() const { return h; }

    Array<Color> getColor() const;
    static Color setColorFromRBG(int rgb) { return Color::fromRgb(rgb); }
    static bool CheckTonTaiAnhDuoiReSource(const std::string& path);
    static Bytes loadData(const std::string& filename);
    static Ref<mBitmap> getResizedBitmap(const Ref<Image>& image) { return makeRef<mBitmap>(image); }

    static inline mHashtable<std::string, Ref<mBitmap>> listImgLoad;

    std::shared_ptr<Texture> texture;
    int w = 0, h = 0;
    int width = 0, height = 0;
    Color colorBlend = Color::fromRgb(0);
};
