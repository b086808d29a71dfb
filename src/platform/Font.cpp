#include "platform/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/Files.h"
#include "platform/RecentCache.h"
#include "platform/Screen.h"
#include "platform/Text.h"

struct Font::Line {
    // Null for a line without ink.
    std::unique_ptr<Texture> picture;
    // How far stacked accents reach above the ordinary line.
    int rise = 0;
    // Light text has a dark rim this wide, since it is also written over clouds and pale walls.
    int rim = 0;
};

namespace {

constexpr int kPixelsPerPoint = 2;
// The game starts a left-aligned label a little left of its point, where a clip at that point would shave the
// first letter.
constexpr int kLeftMargin = 2;
// A bound against a server's text, which could otherwise make a picture of megabytes. It is twice the longest line
// that the game makes: the top line's merge of two world-chat records of 1,000 characters with their speakers.
constexpr int kMaxLineLength = 4096;
constexpr std::size_t kLineBudget = 10 << 20;
constexpr std::size_t kWidthBudget = 1 << 20;

TTF_Font* native(void* face) {
    return static_cast<TTF_Font*>(face);
}

// The two sizes of captions are a little small, or the longest ones overrun their tabs and cells.
int pixelSize(int points) {
    return points * kPixelsPerPoint - (points == 8 || points == 9 ? 1 : 0);
}

// The game lifts each size by a different amount; this puts all of them back on the rows that the layouts expect.
int topMargin(int points) {
    switch (points) {
        case 6: return 5;
        case 7: return 6;
        case 8: return 4;
        default: return 6;
    }
}

std::string printable(std::string_view line) {
    std::string text = Text::slice(line, 0, kMaxLineLength);
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < ' '; });
    return Text::compose(text);
}

int riseOf(TTF_Font* face, const std::string& text) {
    int top = TTF_FontAscent(face);
    for (const char32_t code : Text::decode(text)) {
        int maxY = 0;
        if (TTF_GlyphMetrics32(face, code, nullptr, nullptr, nullptr, &maxY, nullptr) == 0) top = std::max(top, maxY);
    }
    return top - TTF_FontAscent(face);
}

bool isLight(std::uint32_t rgb) {
    constexpr unsigned kLeastLuma = 150;
    return (3 * (rgb >> 16 & 0xFF) + 6 * (rgb >> 8 & 0xFF) + (rgb & 0xFF)) / 10 >= kLeastLuma;
}

// The letters with a dark rim of one pixel, in a picture that is as much larger on every side.
std::unique_ptr<Texture> withRim(const Texture& letters) {
    constexpr SDL_Color kRimColor{0x28, 0x10, 0x08, 0x80};
    auto rimmed = std::make_unique<Texture>(letters.width() + 2, letters.height() + 2);
    const auto stamp = [&](int x, int y, SDL_Color tint) {
        SDL_SetSurfaceColorMod(letters.native(), tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(letters.native(), tint.a);
        SDL_Rect at{x, y, 0, 0};
        SDL_BlitSurface(letters.native(), nullptr, rimmed->native(), &at);
    };
    for (int i = 0; i < 9; ++i) stamp(i % 3, i / 3, kRimColor);
    stamp(1, 1, {0xFF, 0xFF, 0xFF, 0xFF});
    return rimmed;
}

template <class Visit>
void forEachLine(std::string_view text, Visit visit) {
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        visit(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    visit(text);
}

}  // namespace

Font::Font(int points) : points_(points) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    face_ = TTF_OpenFont(Files::resourcePath(kResource).c_str(), pixelSize(points));
    if (!face_) throw std::runtime_error(std::string("cannot load the typeface: ") + TTF_GetError());
    TTF_SetFontHinting(native(face_), TTF_HINTING_LIGHT);
}

Font& Font::ofSize(int points) {
    static auto& fonts = *new std::map<int, Font>;
    auto found = fonts.find(points);
    if (found == fonts.end()) found = fonts.emplace(points, Font(points)).first;
    return found->second;
}

std::string Font::cacheKey(std::string_view line, std::uint32_t rgb) const {
    std::string key{static_cast<char>(points_), static_cast<char>(rgb >> 16), static_cast<char>(rgb >> 8),
                    static_cast<char>(rgb)};
    return key.append(line);
}

int Font::height() const {
    return TTF_FontHeight(native(face_));
}

int Font::lineWidth(std::string_view line) const {
    static RecentCache<int> widths(kWidthBudget);
    std::string key = cacheKey(line, 0);
    if (const int* known = widths.find(key)) return *known;
    int measured = 0;
    TTF_SizeUTF8(native(face_), printable(line).c_str(), &measured, nullptr);
    return widths.add(std::move(key), measured, 0);
}

int Font::width(std::string_view text) const {
    int widest = 0;
    forEachLine(text, [&](std::string_view line) { widest = std::max(widest, lineWidth(line)); });
    return widest;
}

const Font::Line& Font::render(std::string_view line, std::uint32_t rgb) const {
    static RecentCache<Line> lines(kLineBudget);
    std::string key = cacheKey(line, rgb);
    if (const Line* known = lines.find(key)) return *known;

    const std::string text = printable(line);
    const SDL_Color color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(native(face_), text.c_str(), color);
    if (!surface) return lines.add(std::move(key), {}, 0);
    const auto bytes = static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
    Line rendered{std::make_unique<Texture>(surface), riseOf(native(face_), text)};
    if (isLight(rgb) && surface->w + 2 <= Texture::kMaxSide) rendered = {withRim(*rendered.picture), rendered.rise, 1};
    return lines.add(std::move(key), std::move(rendered), bytes);
}

void Font::draw(std::string_view text, const Rect& band, Align align, std::uint32_t rgb, const Rect& clip) const {
    const Rect visible = clip.intersect(Screen::kBounds);
    int top = band.y + topMargin(points_);
    forEachLine(text, [&](std::string_view source) {
        const int y = std::exchange(top, top + height());
        // Lists draw all their rows under a clip; the hidden ones are not worth rendering.
        if (Rect{visible.x, y - height(), visible.w, 3 * height()}.intersect(visible).empty()) return;
        const Line& line = render(source, rgb);
        if (!line.picture) return;
        const int slack = band.w - line.picture->width() + 2 * line.rim;
        const int indent = align == Align::Right ? slack : align == Align::Center ? slack / 2 : kLeftMargin;
        Screen::draw(*line.picture, line.picture->bounds(), band.x + indent - line.rim, y - line.rise - line.rim,
                     visible);
    });
}
