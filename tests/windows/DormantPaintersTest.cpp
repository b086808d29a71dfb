/*
 * Calls two painters directly from the stage's onPaint hook, lets a tick draw the frame, and
 * judges it by the ink counted in a box or by a pixel's colour.
 */
#include <set>

#include "graphics/mFont.h"
#include "ui/UiFixture.h"
#include "windows/character/MainTabNew.h"
#include "windows/dormant/AvMain.h"

namespace {

class DormantPainters : public UiFixture {
protected:
    static constexpr Rect kBox{20, 20, 60, 20};
};

TEST_F(DormantPainters, AShadowedTextCoversMoreThanAPlainOne) {
    stage->onPaint = [](mGraphics& g) { mFont::tahoma_7b_white->drawString(g, "Hero", 25, 25, mFont::LEFT); };
    tick();
    const int plain = inkIn(kBox);
    stage->onPaint = [](mGraphics& g) { AvMain::Font3dColor(g, "Hero", 25, 25, mFont::LEFT, mFont::WHITE); };
    tick();
    EXPECT_GT(inkIn(kBox), plain);
}

TEST_F(DormantPainters, ALowGraphicsBoxIsFilledWhateverTheColourIndex) {
    std::set<int> colours;
    for (const int index : {-1, 0, 1, 2, 99}) {
        stage->onPaint = [index](mGraphics& g) {
            MainTabNew::paintRectLowGraphic(g, kBox.x, kBox.y, kBox.w, kBox.h, index);
        };
        tick();
        EXPECT_EQ(inkIn({0, 0, 100, 60}), kBox.w * kBox.h) << index;
        // Five indices must give four colours, so -1 and 99 share one. The pixel is read at twice
        // the box's corner, (40, 40), whereas inkIn takes the box unscaled.
        colours.insert(pixel(2 * kBox.x, 2 * kBox.y));
    }
    EXPECT_EQ(colours.size(), 4U) << "three colours, and one for every other index";
}

}  // namespace
