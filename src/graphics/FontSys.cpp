/*
 * Draws, measures and wraps text with a Font chosen by size. The Font measures in device pixels,
 * while getWidth and getHeight divide by zoomLevel to give logical ones. Both split methods hand
 * getWidth to wrap, so lines are broken by the same measure that drawInColor passes on when it
 * draws them.
 */
#include "graphics/FontSys.h"

#include "graphics/mGraphics.h"
#include "platform/Font.h"
#include "platform/Screen.h"
#include "platform/Text.h"

namespace {

// Device pixels added to every measure. The caret and the chat layout count on them.
constexpr int kWidthSlack = 20, kHeightSlack = 2;
constexpr int kCanvasWidth = Screen::kWidth / mGraphics::zoomLevel;
constexpr std::size_t kMaxLineLength = 400;

// Sizes 8 and 7 are decided before the ids are looked at: id 49 gives 2 at size 8, and 1 at size
// 6.
int verticalOffset(int id, int size) {
    if (size == 8) return 2;
    if (size == 7) return -1;
    if (id == 49) return 1;
    if (id == 11 || id == 12) return -3;
    return size == 6 ? 0 : -2;
}

}  // namespace

// One typeface serves all families.
FontSys::FontSys(const std::string& /*name*/, int ID, int color, int size)
    : id(ID), cl1(color), yAddFont(verticalOffset(ID, size)), myFont(&Font::ofSize(size)), wO(getWidthExactOf("o")) {}

void FontSys::drawInColor(mGraphics& g, const std::string& st, int x, int y, int align, int color) const {
    if (st.empty()) return;
    const auto label = [&](int left, int top, Font::Align side) {
        g.drawString(st, left, top, {myFont, side, static_cast<std::uint32_t>(color)}, getWidth(st));
    };
    switch (align) {
        case LEFT: label(x - 1, y + yAddFont, Font::Align::Left); break;
        // The left value lies a whole canvas width before x here and half of one for centred text:
        // with kCanvasWidth 320 and x 300 they are -21 and 139.
        case RIGHT: label(x - 1 - kCanvasWidth, y + yAddFont, Font::Align::Right); break;
        case CENTER:
        case mGraphics::HCENTER | mGraphics::VCENTER:
            label(x - 1 - kCanvasWidth / 2, y + yAddFont, Font::Align::Center);
            break;
        default: label(0, 0, Font::Align::Left);
    }
}

int FontSys::getWidthExactOf(const std::string& s) const {
    return myFont->width(s) + kWidthSlack;
}

int FontSys::getWidthNotExactOf(const std::string& s) const {
    // wO already contains the slack, which is therefore counted once per character.
    return Text::length(s) * wO;
}

int FontSys::getWidth(const std::string& s) const {
    // The slack is added before the division: 50 device pixels at zoom 2 give (50 + 20) / 2 = 35.
    // Even an empty string has a width.
    return getWidthExactOf(s) / mGraphics::zoomLevel;
}

int FontSys::getHeight() const {
    return (myFont->height() + kHeightSlack) / mGraphics::zoomLevel;
}

mVector<std::string> FontSys::splitFontVector(const std::string& src, int lineWidth) const {
    return mVector(wrap(src, lineWidth, [this](const std::string& line) { return getWidth(line); }));
}

Array<std::string> FontSys::splitFontArray(const std::string& src, int lineWidth) const {
    return wrap(src, lineWidth, [this](const std::string& line) { return getWidth(line); });
}

std::vector<std::string> FontSys::wrap(const std::string& src, int lineWidth,
                                       const std::function<int(const std::string&)>& widthOf) {
    const std::vector<std::string> characters = Text::characters(src);
    std::vector<std::string> lines;
    std::string line;
    // The line is characters[start, next).
    std::size_t start = 0;
    for (std::size_t next = 0; next < characters.size();) {
        const std::string& character = characters[next++];
        // Both characters end the line and are dropped from it.
        if (character != "\n" && character != "\b") {
            line += character;
            // A text of nothing but invisible characters would otherwise be measured again and again.
            if (widthOf(line) <= lineWidth && next - start < kMaxLineLength) continue;
            if (const std::size_t space = line.rfind(' '); space != std::string::npos) {
                // Hands the characters after the space back to the next line. They are counted as
                // characters, not bytes, because next indexes characters. If "abc def" is too
                // wide, next goes back by 3, "abc" is stored and the space is lost.
                next -= static_cast<std::size_t>(Text::length(std::string_view(line).substr(space + 1)));
                line.resize(space);
            } else if (next - start > 1) {
                // No space to break at, so the last character moves to the next line. The test for
                // more than one character keeps at least one per line; without it a very small
                // lineWidth would loop forever.
                line.resize(line.size() - character.size());
                --next;
            }
        }
        lines.push_back(std::exchange(line, {}));
        start = next;
    }
    // A blank remainder is dropped, so an empty text gives no lines, whereas empty lines inside
    // the text stay: "a\n\nb" gives "a", "" and "b".
    if (!Text::isBlank(line)) lines.push_back(line);
    return lines;
}
