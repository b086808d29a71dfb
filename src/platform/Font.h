#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Rect.h"

// The game's one typeface at one size. Measures are device pixels; widths and rendered lines are cached.
class Font {
public:
    enum class Align { Left, Right, Center };

    static constexpr const char* kResource = "FontSys/x2/typeface.ttf";

    // Lives for the rest of the run. Throws when the pack lacks the typeface.
    static Font& ofSize(int points);

    // Of the widest line.
    int width(std::string_view text) const;
    int height() const;
    // Places each line across the band, from its top down.
    void draw(std::string_view text, const Rect& band, Align align, std::uint32_t rgb, const Rect& clip) const;

private:
    struct Line;

    explicit Font(int points);
    int lineWidth(std::string_view line) const;
    const Line& render(std::string_view line, std::uint32_t rgb) const;
    std::string cacheKey(std::string_view line, std::uint32_t rgb) const;

    int points_;
    // A TTF_Font, whose name cannot be declared portably.
    void* face_;
};

struct TextStyle {
    const Font* font;
    Font::Align align;
    std::uint32_t rgb;
};
