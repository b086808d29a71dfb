/*
 * Wraps an SDL surface of 32-bit pixels, converts it from and to PNG, and keeps turned copies of
 * it. Every way of making a texture ends in the constructor that takes a surface, which throws if
 * SDL returned null. row() gives unchecked access to the pixels, while pixel() and setPixel()
 * check their coordinates first. oriented() fills its cache on demand and setPixel() empties it.
 */
#include "platform/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::uint32_t kAlpha = 0xFF000000;

// May return null when SDL runs out of memory; the Texture constructor turns that into an
// exception.
SDL_Surface* newSurface(int width, int height, bool opaque) {
    if (width < 0 || height < 0 || width > Texture::kMaxSide || height > Texture::kMaxSide) {
        throw std::invalid_argument("bad picture size");
    }
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32,
                                          opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888);
}

// Read before decoding: a few bytes can ask for gigabytes.
bool hasAcceptableHeader(std::span<const std::int8_t> bytes) {
    // The length is given explicitly because the literal contains zero bytes, at which it would
    // otherwise end.
    constexpr std::string_view kStart("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    std::array<std::uint32_t, 2> sides{};
    if (bytes.size() < kStart.size() + sizeof sides) return false;
    if (std::memcmp(bytes.data(), kStart.data(), kStart.size()) != 0) return false;
    std::memcpy(sides.data(), bytes.data() + kStart.size(), sizeof sides);
    // PNG stores its sides in big-endian order. They are compared unsigned, so a huge value cannot
    // pass as a negative one.
    return SDL_SwapBE32(sides[0]) <= Texture::kMaxSide && SDL_SwapBE32(sides[1]) <= Texture::kMaxSide;
}

}  // namespace

void Texture::Free::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Texture::Texture(int width, int height, bool opaque) : Texture(newSurface(width, height, opaque)) {}

// Ownership is taken before the check, so the surface is freed even if construction fails later
// on.
Texture::Texture(SDL_Surface* surface) : surface_(surface) {
    if (!surface_) throw std::runtime_error(SDL_GetError());
}

std::shared_ptr<Texture> Texture::decodePng(std::span<const std::int8_t> bytes) {
    if (!hasAcceptableHeader(bytes)) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close `source`, whether or not the decoding succeeds.
    const std::unique_ptr<SDL_Surface, Free> decoded(IMG_LoadTyped_RW(source, 1, "PNG"));
    if (!decoded) return nullptr;
    // PNGs decode to various pixel formats, but row() counts on four bytes for each pixel. A
    // failed conversion throws here and does not return null.
    auto texture = std::make_shared<Texture>(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_SetSurfaceBlendMode(texture->native(), SDL_BLENDMODE_BLEND);
    return texture;
}

std::vector<std::int8_t> Texture::encodePng() const {
    // Room for pixels that do not compress at all.
    std::vector<std::int8_t> bytes(static_cast<std::size_t>(width() + 1) * height() * 5 + 1024);
    SDL_RWops* target = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = IMG_SavePNG_RW(native(), target, 0) == 0;
    // The write position is the size of the finished PNG. It has to be read before the stream is
    // closed.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(target)));
    SDL_RWclose(target);
    if (!saved) throw std::runtime_error(IMG_GetError());
    return bytes;
}

int Texture::width() const {
    return surface_->w;
}

int Texture::height() const {
    return surface_->h;
}

bool Texture::isOpaque() const {
    return surface_->format->Amask == 0;
}

std::uint32_t* Texture::row(int y) const {
    // SDL gives the pitch in bytes and may pad the rows, so the width cannot stand in for it.
    return static_cast<std::uint32_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * (surface_->pitch / 4);
}

std::uint32_t Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    // An opaque surface leaves the top byte of a pixel undefined, so full alpha is put in for it.
    return row(y)[x] | (isOpaque() ? kAlpha : 0);
}

void Texture::setPixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    row(y)[x] = argb;
    // The turned copies show the old pixel. Dropping them ends the life of references that
    // oriented() handed out earlier.
    for (auto& stale : oriented_) stale.reset();
}

Rect Texture::orientedRect(Rect rect, int orientation) const {
    // The gap on the right becomes the gap on the left: in a picture 10 wide, x = 2 with width 3
    // moves to 10 - 2 - 3 = 5.
    if (orientation & kFlipX) rect.x = width() - rect.x - rect.w;
    if (orientation & kFlipY) rect.y = height() - rect.y - rect.h;
    return orientation & kTranspose ? Rect{rect.y, rect.x, rect.h, rect.w} : rect;
}

const Texture& Texture::oriented(int orientation) const {
    if (orientation == 0) return *this;
    // Throws std::out_of_range for an orientation outside 0 to 7. The cache has no lock, although
    // the method is const, so threads that share a texture must not fill it at the same time.
    std::unique_ptr<Texture>& copy = oriented_.at(static_cast<std::size_t>(orientation));
    if (copy) return *copy;

    const Rect size = orientedRect(bounds(), orientation);
    copy = std::make_unique<Texture>(size.w, size.h, isOpaque());
    for (int y = 0; y < height(); ++y) {
        const std::uint32_t* from = row(y);
        for (int x = 0; x < width(); ++x) {
            const Rect to = orientedRect({x, y, 1, 1}, orientation);
            // With kFlipX and kTranspose on a picture of 3 by 2, pixel (0, 1) is flipped to (2, 1)
            // and lands at (1, 2) in a copy of 2 by 3.
            copy->row(to.y)[to.x] = from[x];
        }
    }
    return *copy;
}
