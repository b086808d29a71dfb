// The picture and font conveniences of mSystem, which the game does not use.

#include "app/tScreen.h"
#include "core/mSystem.h"
#include "graphics/Image.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "platform/Texture.h"

Ref<Image> mSystem::loadImageByPNG(const std::string& path, std::int64_t& timeRemove, bool& isLoadOK) {
    Ref<Image> image = Image::createImage(path);
    if (image) {
        // Counted in seconds. When the load fails, neither output is written, so the caller must
        // initialise both.
        timeRemove = currentTimeMillis() / 1000;
        isLoadOK = true;
    }
    return image;
}

Bytes mSystem::getByteArray(const Image& img) {
    return img.texture ? Bytes(img.texture->encodePng()) : Bytes();
}

int mSystem::getTotalColumOrRow(int wh) {
    constexpr int kBlock = 256 * mGraphics::zoomLevel;
    // Rounds up: at zoom 2 a block is 512, so 512 gives 1, 513 gives 2 and 1025 gives 3.
    return wh <= kBlock ? 1 : (wh - 1) / kBlock + 1;
}

std::string mSystem::CatChuoiDai(const std::string& text, const mFont& f, int wtext) {
    // Wraps 12 narrower than wtext, which leaves some room for the dots. Text that fits on one
    // line comes back unchanged.
    const Array<std::string> lines = f.splitFontArray(text, wtext - mScreen::HSTRING);
    if (lines.empty()) return "";
    return lines.size() == 1 ? text : lines[0] + "...";
}
