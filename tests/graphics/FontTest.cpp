#include "graphics/DrawingFixture.h"
#include "graphics/mFont.h"
#include "platform/Text.h"

namespace {

class FontTest : public DrawingFixture {
protected:
    FontTest() { mFont::loadBegin(); }

    Rect drawn(const std::string& text, int align) {
        clear();
        mFont::tahoma_7_white->drawString(g, text, 100, 50, align);
        return inked();
    }
};

TEST_F(FontTest, AlignsAboutThePoint) {
    const Rect left = drawn("HUH", mFont::LEFT);
    const Rect right = drawn("HUH", mFont::RIGHT);
    const Rect centre = drawn("HUH", mFont::CENTER);
    EXPECT_NEAR(left.x, 200, 2);
    EXPECT_NEAR(right.x + right.w, 198, 2);
    EXPECT_NEAR(centre.x + centre.w / 2, 198, 2);
    EXPECT_NEAR(mFont::tahoma_7_white->getWidth("HUH"), left.w / 2 + 10, 2);

    // The same picture each time, so the ink keeps its place in it. A right-aligned label ends at the point less
    // one pixel, a centred one is centred there, and a left-aligned one starts 2 device pixels inside its band.
    const int width = mFont::tahoma_7_white->fontSys.getWidthExactOf("HUH") - 20;
    EXPECT_EQ(centre.x - right.x, width / 2);
    EXPECT_EQ(left.x - right.x, width + 2);
}

TEST_F(FontTest, ALongLineIsMeasuredAndDrawnToItsEnd) {
    const mFont& font = *mFont::tahoma_7_white;
    const std::string line(1000, 'm');
    const int width = font.getWidth(line);
    EXPECT_GT(width, 2 * font.getWidth(line.substr(0, 400)));
    // Only its tail is on the screen: the last letter ends where the measure says, less its 20 device pixels.
    font.drawString(g, line, 200 - width, 50, mFont::LEFT);
    const Rect tail = inked();
    EXPECT_NEAR(tail.x + tail.w, 2 * 200 - 20, 4);
}

TEST_F(FontTest, StackedAccentsAreDrawnWholeOnTheSameBaseline) {
    const Rect plain = drawn("E", mFont::LEFT);
    const Rect one = drawn("Ê", mFont::LEFT);
    const Rect two = drawn("Ể", mFont::LEFT);
    EXPECT_LT(one.y, plain.y);
    EXPECT_LT(two.y, one.y);
    EXPECT_EQ(two.y + two.h, plain.y + plain.h);
    EXPECT_EQ(drawn("E\u0302\u0309", mFont::LEFT), two);
}

TEST_F(FontTest, LightTextGetsARimAndStaysInPlace) {
    const Rect light = drawn("H", mFont::CENTER);
    clear();
    mFont::tahoma_7_blue->drawString(g, "H", 100, 50, mFont::CENTER);
    const Rect dark = inked();
    EXPECT_EQ(light.y, dark.y - 1);
    EXPECT_EQ(light.h, dark.h + 2);
    EXPECT_EQ(light.x + light.w, dark.x + dark.w + 1);
}

TEST_F(FontTest, Wraps) {
    const struct {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {{"aaa bbb", 4, {"aaa", "bbb"}},
                 {"aaa bbb", 3, {"aaa", "bbb"}},
                 {"ệệệệệ", 2, {"ệệ", "ệệ", "ệ"}},
                 {"a ệệệệ", 3, {"a", "ệệệ", "ệ"}},
                 {"one\n\ntwo\n", 9, {"one", "", "two"}},
                 {"one\b  ", 9, {"one"}},
                 {"ab", 0, {"a", "b"}}};
    for (const auto& c : cases) EXPECT_EQ(FontSys::wrap(c.text, c.width, Text::length), c.lines) << c.text;
}

TEST_F(FontTest, SpacesMeasureAsDots) {
    EXPECT_EQ(mFont::tahoma_7->getWidth("a                b"), mFont::tahoma_7->getWidth("a................b"));
    EXPECT_EQ(mFont::splitFirst("big red fox"), "b-r-fox");
}

}  // namespace
