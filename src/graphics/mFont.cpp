/*
 * Builds the shared named fonts and draws and measures text with them. The drawing methods hand
 * the text to FontSys, and the shadowed and edged ones first draw shifted copies, so that the
 * plain text drawn last lies on top. Wrapping measures its lines with getWidth, so it agrees with
 * the widths callers get. loadBegin has to run before any of the static fonts is used, as they are
 * null until then.
 */
#include "graphics/mFont.h"

#include <algorithm>

#include "core/Util.h"
#include "platform/Text.h"

namespace {

constexpr int kBorderGrey = 0x8F9292;

// Size 10 becomes 11 and the rest pass unchanged. The constructor applies this to both the name
// and the FontSys, so the two agree.
int pointSize(int size) {
    return size == 10 ? 11 : size;
}

}  // namespace

// Creates new font objects on each call. A Ref copied out before a second call would keep the old
// font.
void mFont::loadBegin() {
    constexpr const char* kBody = "tahoma_7b";
    constexpr const char* kPopup = "UVNAiCap_R";
    constexpr const char* kNumbers = "UTMAZUKI";
    const struct {
        Ref<mFont>& font;
        const char* family;
        // An id need not be unique: 3 serves two sizes, and number_yellow and number_yellow_xp
        // share id, size and colour but are still separate objects.
        int id, size, color;
    } table[] = {
        {tahoma_7b_red, kBody, 1, 9, 0xFF0000},
        {tahoma_7b_whitesmall, kBody, 2, 8, 0xFFFFFF},
        {tahoma_7b_whitesmall_size6, kBody, 3, 6, 0xFFFFFF},
        {tahoma_7b_blue, kBody, 3, 9, 0x637DFF},
        {tahoma_7b_white, kBody, 4, 9, 0xFFFFFF},
        {tahoma_7b_yellow, kBody, 5, 9, 0xF6E634},
        {tahoma_7b_yellowsmall, kBody, 6, 8, 0xFFE21E},
        {tahoma_7b_dark, kBody, 7, 9, 0x532905},
        {tahoma_7b_dark_small, kBody, 8, 8, 0x532905},
        {tahoma_7b_bluesmall, kBody, 9, 8, 0x637DFF},
        {tahoma_7b_redsmall, kBody, 10, 8, 0xFF0000},
        {tahoma_7b_yellowMainTab, kBody, 11, 9, 0xFFAA00},
        {tahoma_7b_popup, kPopup, 12, 9, 0x102B2F},
        {tahoma_7b_yellowsmall_size6, kBody, 13, 6, 0xFFE21E},
        {tahoma_7b_green2, kBody, 14, 9, 0x005325},
        {tahoma_7b_green, kBody, 15, 9, 0x00CC00},
        {tahoma_7b_focus, kBody, 16, 8, 0x70B474},
        {tahoma_7b_greensmall, kBody, 17, 8, 0x00CC00},
        {tahoma_7_button, kBody, 18, 9, 0x000000},
        {tahoma_7b_unfocus, kBody, 19, 8, 0xFFEACC},
        {tahoma_7, kBody, 20, 8, 0x000000},
        {tahoma_7_blue1, kBody, 21, 8, 0x00FFFF},
        {tahoma_7_green2, kBody, 22, 8, 0x005325},
        {tahoma_7_yellow, kBody, 23, 8, 0xFFFF00},
        {tahoma_7_yellow_xu, kBody, 24, 8, 0xFFFF00},
        {tahoma_7_grey, kBody, 25, 8, 0x555555},
        {tahoma_7_red, kBody, 26, 8, 0xFF7777},
        {tahoma_7_blue, kBody, 27, 8, 0x0080FF},
        {tahoma_7_green, kBody, 28, 8, 0x20EB5F},
        {tahoma_7_white, kBody, 29, 8, 0xEFEBEF},
        {tahoma_7_white_size6, kBody, 30, 6, 0xEAD69A},
        {tahoma_7_white_size7, kBody, 31, 7, 0xEFEBEF},
        {tahoma_8b, kBody, 32, 9, 0xEECC66},
        {tahoma_8btf, kBody, 33, 8, 0xEECC66},
        {tahoma_7_bluesmall, kBody, 34, 7, 0x0080FF},
        {tahoma_7_yellowsmall, kBody, 35, 7, 0xFFFF00},
        {tahoma_7_whitesmall, kBody, 36, 7, 0xEFEBEF},
        {tahoma_7_redsmall, kBody, 37, 7, 0xFF0000},
        {number_yellow_7b_size6, kNumbers, 38, 12, 0xFFDF2F},
        {number_yellow, kBody, 39, 12, 0xFFDF2F},
        {number_red, kBody, 40, 12, 0xFF0000},
        {number_green, kBody, 42, 12, 0x3EF0E3},
        {number_yellow_xp, kBody, 39, 12, 0xFFDF2F},
        {number_red_hp, kBody, 40, 12, 0xFF0000},
        {number_green_mp, kBody, 42, 12, 0x3EF0E3},
        {number_red_7b_size6, kNumbers, 41, 12, 0xFF0012},
        {number_gray, kBody, 43, 12, 0x474747},
        {number_orange, kBody, 44, 12, 0xF59C38},
        {tahoma_8btf_unfocus, kBody, 45, 8, 0xFFFFFF},
        {tahoma_7b_violetsmall, kBody, 46, 8, 0xD105E9},
        {tahoma_7b_black_small, kBody, 47, 8, 0x000000},
        {tahoma_7_greensmall, kBody, 48, 7, 0x20EB5F},
        {tahoma_7_yellow_tahoma, kBody, 49, 6, 0xFFFF00},
        {tahoma_7_xamsmall, kBody, 50, 7, 0x7C7B77},
        {tahoma_7_xam, kBody, 51, 8, 0x7C7B77},
        {tahoma_7_orange, kBody, 52, 8, 0xFA9168},
        {tahoma_7b_cyansmall, kBody, 55, 8, 0x00FFFF},
        {tahoma_6_white, kBody, 53, 6, 0xEFEBEF},
        {tahoma_10b, kBody, 54, 10, 0xFFFF00},
    };
    for (const auto& row : table) row.font = makeRef<mFont>(row.family, row.id, row.size, row.color);
    // These must follow the loop, or they would copy null. They share the object of the font they
    // copy, so SetColor through one shows in the other.
    nameFontRed = tahoma_7b_red;
    nameFontYellow = tahoma_7_yellow;
    nameFontGreen = tahoma_7_green;
}

// The name joins id, family and adjusted size: tahoma_10b, with id 54 and size 10, is called
// 54_tahoma_7b_11.
mFont::mFont(const std::string& namefont, int ID, int size, int color)
    : name(std::to_string(ID) + "_" + namefont + "_" + std::to_string(pointSize(size))),
      fontSys(namefont, ID, color, pointSize(size)) {}

void mFont::drawString(mGraphics& g, const std::string& st, int x, int y, int align) const {
    fontSys.drawString(g, st, x, y, align);
}

void mFont::drawString(mGraphics& g, const std::string& st, int x, int y, int align, const Ref<mFont>& shadow) const {
    // Without a shadow font this is the plain drawString. Otherwise one copy goes a pixel to the
    // right and one a pixel down, in the shadow font's own size and colour.
    if (shadow) {
        shadow->drawString(g, st, x + 1, y, align);
        shadow->drawString(g, st, x, y + 1, align);
    }
    drawString(g, st, x, y, align);
}

void mFont::drawStringBorder(mGraphics& g, const std::string& st, int x, int y, int align) const {
    // A single copy, one pixel up and to the left, makes the edge.
    fontSys.drawInColor(g, st, x - 1, y - 1, align, kBorderGrey);
    drawString(g, st, x, y, align);
}

void mFont::drawStringBorder(mGraphics& g, const std::string& st, int x, int y, int align, int color) const {
    // Two copies make the edge, one diagonally down and one straight to the right.
    fontSys.drawInColor(g, st, x + 1, y + 1, align, color);
    fontSys.drawInColor(g, st, x + 1, y, align, color);
    drawString(g, st, x, y, align);
}

void mFont::drawStringBorderDoDay(mGraphics& g, const std::string& st, int x, int y, int align, int color,
                                  int doday) const {
    // A `doday` of 0 reaches 1 pixel each way and 1 reaches 2; negative values count as 0 here.
    const int reach = std::max(doday, 0) + 1;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            // Only a negative `doday` leaves out the unshifted copy: -1 draws 8 copies, 0 draws
            // all 9 and 1 draws 25. The cost grows with the square of the reach.
            if (doday >= 0 || dx != 0 || dy != 0) fontSys.drawInColor(g, st, x + dx, y + dy, align, color);
        }
    }
    drawString(g, st, x, y, align);
}

int mFont::getWidth(const std::string& st) const {
    std::string dotted = st;
    // Each space is measured as a full stop, so "a b" is as wide as "a.b". Only this copy changes;
    // the text that is drawn keeps its spaces.
    std::replace(dotted.begin(), dotted.end(), ' ', '.');
    return fontSys.getWidth(dotted);
}

mVector<std::string> mFont::splitFontVector(const std::string& src, int lineWidth) const {
    // Same lines as splitFontArray, wrapped in an mVector.
    return mVector(FontSys::wrap(src, lineWidth, [this](const std::string& line) { return getWidth(line); }));
}

Array<std::string> mFont::splitFontArray(const std::string& src, int lineWidth) const {
    return FontSys::wrap(src, lineWidth, [this](const std::string& line) { return getWidth(line); });
}

Array<std::string> mFont::split(const std::string& text, const std::string& separator) {
    return Util::split(text, separator);
}
