#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/Rect.h"

struct SDL_Surface;

// A picture in memory, as 0xAARRGGBB pixels with rows from the top.
class Texture {
public:
    static constexpr int kMaxSide = 4096;
    // The bits of an orientation. The flips are applied first.
    static constexpr int kFlipY = 1, kFlipX = 2, kTranspose = 4;

    // Transparent, unless it is `opaque`: then it is black and has no alpha. Throws for a side beyond the limit.
    Texture(int width, int height, bool opaque = false);
    // Takes the surface over.
    explicit Texture(SDL_Surface* surface);

    // Null unless the bytes are a whole PNG within the size limit.
    static std::shared_ptr<Texture> decodePng(std::span<const std::int8_t> bytes);
    std::vector<std::int8_t> encodePng() const;

    int width() const;
    int height() const;
    Rect bounds() const { return {0, 0, width(), height()}; }

    // Outside the picture everything is transparent and nothing is written.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t argb);

    // The whole picture flipped and turned. It is made once, since turning on every draw is slow.
    const Texture& oriented(int orientation) const;
    // Where a rectangle of this picture lies in the oriented one.
    Rect orientedRect(Rect rect, int orientation) const;

    SDL_Surface* native() const { return surface_.get(); }

private:
    struct Free {
        void operator()(SDL_Surface* surface) const;
    };

    bool isOpaque() const;
    std::uint32_t* row(int y) const;

    std::unique_ptr<SDL_Surface, Free> surface_;
    mutable std::array<std::unique_ptr<Texture>, 8> oriented_;
};
