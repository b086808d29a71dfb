/*
 * Makes images from packaged files, PNG bytes, pixel values, other images or a bare size. The
 * createImage functions work at once on the calling thread. Their counterparts with a leading
 * underscore post the same work to a HandOff and wait, and it is done on the thread that calls
 * Image::update, so they depend on update being called regularly.
 */
#include "graphics/Image.h"

#include <stdexcept>

#include "core/Cout.h"
#include "core/HandOff.h"
#include "graphics/mGraphics.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Texture.h"

namespace {

// Shared by the underscore functions, so a request can be refused as Busy because of another one
// for a quite different image.
HandOff handOff({.withdrawLate = true});

// The texture must not be null. Its size is read before the move, which leaves the pointer empty.
Ref<Image> imageOf(std::shared_ptr<Texture> texture) {
    auto image = makeRef<Image>();
    image->w = texture->width();
    image->h = texture->height();
    image->texture = std::move(texture);
    return image;
}

// A size of 0 counts as 2 pixels, which gives 1 at zoom 2. Other sizes are rounded down: 7 at zoom
// 2 gives 3.
int logicalSize(int pixels) {
    return (pixels == 0 ? 2 : pixels) / mGraphics::zoomLevel;
}

Ref<Image> createOnMainThread(const std::string& what, const std::function<Ref<Image>()>& create) {
    // The task holds its own share of this slot, so its write has a valid target even if the
    // waiting call has already returned.
    const auto image = std::make_shared<Ref<Image>>();
    const auto result = handOff.post("", [image, create] { *image = create(); });
    // Served means that create has run, not that it succeeded: the image is still null for a file
    // that does not exist, for example.
    if (result.kind == HandOff::Result::Served) return *image;
    // Heard, unlike the creators' own reports: a caller on another thread has no other way to learn why.
    Log::error(result.kind == HandOff::Result::Busy ? "CANNOT CREATE " + what + " WHEN CREATING OTHER IMAGE"
                                                    : "TOO LONG FOR CREATE " + what);
    return nullptr;
}

}  // namespace

Image::Image() : texture(std::make_shared<Texture>(1, 1)) {}

Ref<Image> Image::createImage(const std::string& filename) {
    const auto file = Files::readResource(filename + ".png");
    const auto decoded = file ? Texture::decodePng(*file) : nullptr;
    return decoded ? imageOf(decoded) : nullptr;
}

Ref<Image> Image::createImage(const Bytes& imageData) {
    if (imageData.empty()) {
        Cout::LogError("Create Image from byte array fail");
        return nullptr;
    }
    if (const auto decoded = Texture::decodePng(imageData)) return imageOf(decoded);
    Cout::LogError("CREAT IMAGE FROM ARRAY FAIL ");
    return createEmptyImage();
}

Ref<Image> Image::createImage(const Bytes& imageData, int offset, int lenght) {
    // Subtracting avoids the overflow that offset + lenght could cause. With 10 bytes and offset
    // 8, a lenght of 3 exceeds the 2 that are left and gives null.
    if (offset < 0 || lenght < 0 || lenght > imageData.size() - offset) return nullptr;
    const auto first = imageData.begin() + offset;
    return createImage(Bytes(std::vector<std::int8_t>(first, first + lenght)));
}

Ref<Image> Image::createImage(const Image& src, int x, int y, int w, int h, int transform) {
    Ref<Image> part = createImage(w, h);
    for (int row = 0; src.texture && row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            // Mirroring reads the columns from right to left: with w 4, column 0 comes from column
            // 3 of the rectangle.
            const int from = transform == mGraphics::TRANS_MIRROR ? w - 1 - column : column;
            part->texture->setPixel(column, row, src.texture->pixel(x + from, y + row));
        }
    }
    return part;
}

Ref<Image> Image::createImage(int w, int h) {
    return imageOf(std::make_shared<Texture>(w, h));
}

Ref<Image> Image::createImage(const Image& img) {
    Ref<Image> twin = createEmptyImage();
    // Both images now use the same pixels, so a setPixel through one shows in the other.
    twin->texture = img.texture;
    twin->w = img.w;
    twin->h = img.h;
    return twin;
}

Ref<Image> Image::createEmptyImage() {
    return makeRef<Image>();
}

Ref<Image> Image::createRGBImage(const Array<int>& rbg, int w, int h, bool /*bl*/) {
    Ref<Image> image = createImage(w, h);
    // Index i runs through the rows from the bottom: with w 4 and h 3, i = 5 lands in column 1,
    // row 3 - 1 - 1 = 1. rbg must hold at least w * h values.
    for (int i = 0; i < w * h; ++i) image->texture->setPixel(i % w, h - 1 - i / w, setColorFromRBG(rbg[i]).argb());
    return image;
}

Ref<Image> Image::_createEmptyImage() {
    return createOnMainThread("EMPTY IMAGE", createEmptyImage);
}

Ref<Image> Image::_createImage(const std::string& filename) {
    return createOnMainThread("IMAGE " + filename, [filename] { return createImage(filename); });
}

Ref<Image> Image::_createImage(const Bytes& imageData) {
    // The bytes are captured by value, so the task does not rely on the caller's array.
    return createOnMainThread("IMAGE(FromArray)", [imageData] { return createImage(imageData); });
}

Ref<Image> Image::_createImage(const Image& src, int x, int y, int w, int h, int transform) {
    // [=] copies the Image behind src, not the reference. The copy still shares the texture, so no
    // pixels are duplicated here.
    return createOnMainThread("IMAGE(FromSrcPart)", [=] { return createImage(src, x, y, w, h, transform); });
}

Ref<Image> Image::_createImage(int w, int h) {
    return createOnMainThread("IMAGE(w,h)", [=] { return createImage(w, h); });
}

void Image::update() {
    handOff.serve();
}

int Image::getWidth() const {
    return logicalSize(w);
}

int Image::getHeight() const {
    return logicalSize(h);
}

Array<Color> Image::getColor() const {
    Array<Color> colors;
    // Bottom row first, each row from left to right, which is the order createRGBImage reads.
    // Without a texture the result is empty.
    for (int y = h - 1; texture && y >= 0; --y) {
        for (int x = 0; x < w; ++x) colors.push_back(Color::fromArgb(texture->pixel(x, y)));
    }
    return colors;
}

bool Image::CheckTonTaiAnhDuoiReSource(const std::string& path) {
    // Decodes the whole picture to find out, so a file that is no valid PNG counts as absent.
    return createImage(path) != nullptr;
}

Bytes Image::loadData(const std::string& filename) {
    // A missing file and an empty one are treated alike and throw below. The name is used as
    // given, whereas createImage appends ".png".
    Bytes data = Files::readResource(filename).value_or(Files::Content());
    if (data.empty()) throw std::runtime_error("NULL POINTER EXCEPTION AT Image __createImage " + filename);
    Log::error("CHIEU DAI MANG BYTE IMAGE CREAT = " + std::to_string(data.size()));
    return data;
}
