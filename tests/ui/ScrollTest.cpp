/*
 * Feeds a scroll list one pointer sample per call and checks which item it selects, how far it
 * moves and when it comes to rest. Pointer state lives in the canvas's static fields, which the
 * helpers set before each update. The two halves of the list are driven separately: updateKey
 * turns the pointer into selection, dragging or a fling, and updatecm moves the offset on
 * afterwards. A press therefore needs a hold before its release.
 */
#include "ui/Scroll.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/GameCanvas.h"

namespace {

// Twenty rows of 20 in an area 100 high at (100, 50).
class ScrollTest : public testing::Test {
protected:
    void SetUp() override { scroll.setStyle(20, 20, 100, 50, 120, 100, true, 1); }

    ScrollResult hold(int x, int y) { return step(x, y, true); }
    ScrollResult release(int x, int y) { return step(x, y, false); }
    ScrollResult tap(int x, int y) {
        hold(x, y);
        return release(x, y);
    }
    void flickUp() {
        for (const int y : {140, 125, 110}) hold(110, y);
        release(110, 110);
    }
    // The finger came up where the list did not see it, as under a box.
    ScrollResult letGoUnseen() {
        // Clears the release flag as well, so the list can tell the end of the press only from the
        // finger no longer being down.
        GameCanvas::isPointerDown = GameCanvas::isFingerDown = GameCanvas::isPointerJustRelease = false;
        return scroll.updateKey();
    }

    Scroll scroll;

private:
    ScrollResult step(int x, int y, bool down) {
        GameCanvas::px = x;
        GameCanvas::py = y;
        GameCanvas::isPointerDown = GameCanvas::isFingerDown = down;
        GameCanvas::isPointerJustRelease = !down;
        return scroll.updateKey();
    }
};

TEST_F(ScrollTest, TapSelectsTheItemUnderThePointerInEveryStyle) {
    // Offset and target are set together so that the list is at rest. The tap then hits row (75 -
    // 50 + 30) / 20 = 2.
    scroll.cmy = scroll.cmtoY = 30;
    const ScrollResult result = tap(130, 75);
    EXPECT_TRUE(result.isFinish);
    EXPECT_EQ(result.selected, 2);
    EXPECT_FALSE(tap(99, 75).isFinish);

    scroll.setStyle(20, 20, 100, 50, 120, 100, true, 6);
    // Six to a row: row 2 and column (130 - 100) / 20 = 1 give 2 * 6 + 1 = 13.
    EXPECT_EQ(tap(130, 75).selected, 13);
    scroll.setStyle(20, 0, 100, 50, 120, 100, true, 6);
    EXPECT_EQ(tap(130, 75).selected, 0) << "no item size";

    scroll.clear();
    scroll.setStyle(3, 20, 100, 50, 120, 100, true, true, 6);
    // The offset was cleared, so this is column 45 / 20 = 2 and row 25 / 20 = 1, which makes 6 + 2
    // = 8.
    EXPECT_EQ(tap(145, 75).selected, 8) << "horizontal";
    EXPECT_FALSE(GameCanvas::isPointerJustRelease);

    scroll.setStyleWH(4, 60, 40, 100, 50, 120, 100, true, 2);
    EXPECT_EQ(scroll.cmyLim, 60);
    // Cells of 60 by 40, two to a row: column 65 / 60 = 1 and row 45 / 40 = 1 give item 3.
    EXPECT_EQ(tap(165, 95).selected, 3) << "two sizes";
}

TEST_F(ScrollTest, HoldingSelectsOnTheSixthTickAndMovingCancels) {
    // The first call is the press itself, so the choice appears on the seventh, six ticks later.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(hold(110, 95).selected, -1);
    EXPECT_EQ(hold(110, 95).selected, 2);
    EXPECT_TRUE(release(110, 95).isFinish);

    for (int i = 0; i < 7; ++i) hold(110, 95);
    // A move of one pixel is enough to take the selection back, and the release then chooses
    // nothing.
    EXPECT_EQ(hold(110, 96).selected, -1);
    EXPECT_FALSE(release(110, 96).isFinish);
}

TEST_F(ScrollTest, DragsAtHalfSpeedBeyondTheStartAndSpringsBack) {
    for (const int y : {60, 70, 80}) hold(110, y);
    // The first 10 pixels start at offset 0 and count in full; the next 10 are already beyond the
    // start and count half, so -10 - 5 = -15.
    EXPECT_EQ(scroll.cmy, -15);
    release(110, 80);

    scroll.cmy = -5;
    std::vector<int> offsets;
    for (int i = 0; i < 9; ++i) {
        scroll.updatecm();
        offsets.push_back(scroll.cmy);
    }
    EXPECT_EQ(offsets, (std::vector{-4, -3, -2, -2, -1, -1, -1, -1, 0}));
}

TEST_F(ScrollTest, AFlickRunsOnAndATapOnlyStopsIt) {
    flickUp();
    for (int i = 0; i < 22; ++i) scroll.updatecm();
    // The finger dragged the list by 140 - 110 = 30, and the fling added 81 before it ran out.
    EXPECT_EQ(scroll.cmy, 30 + 81);
    EXPECT_EQ(scroll.cmRun, 0);

    flickUp();
    scroll.updatecm();
    EXPECT_FALSE(tap(110, 60).isFinish);
    EXPECT_EQ(scroll.cmRun, 0);
}

TEST_F(ScrollTest, AReleaseItDidNotSeeEndsThePressAsADragWithNoTap) {
    for (const int y : {60, 70, 80}) hold(110, y);
    ScrollResult result = letGoUnseen();
    EXPECT_FALSE(result.isDowning);
    for (int i = 0; i < 20; ++i) scroll.updatecm();
    EXPECT_EQ(scroll.cmy, 0) << "springs back";
    result = tap(110, 95);
    EXPECT_TRUE(result.isFinish) << "a fresh tap, far from where the last press began";
    EXPECT_EQ(result.selected, 2);

    for (const int y : {140, 125, 110}) hold(110, y);
    letGoUnseen();
    EXPECT_EQ(scroll.cmRun, 1000) << "flings";

    // A running fling would make the next press a mere stop, so it is cleared before the hold is
    // tried.
    scroll.cmRun = 0;
    for (int i = 0; i < 7; ++i) hold(110, 95);
    result = letGoUnseen();
    EXPECT_FALSE(result.isFinish) << "a hold is chosen by a release";

    scroll.setStyle(20, 20, 100, 50, 120, 100, false, true, 1);
    for (const int x : {140, 125, 110}) hold(x, 95);
    result = letGoUnseen();
    EXPECT_FALSE(result.isDowning);
    EXPECT_EQ(scroll.cmRun, 1000) << "a row flings too";
}

TEST_F(ScrollTest, MoveToCentresWithinTheLimits) {
    // Centring a row of 20 in a height of 100 leaves 40 above it, so 100 becomes 60. The limit is
    // 20 * 20 - 100 = 300, which caps 1000.
    for (const auto& [to, target] : {std::pair{100, 60}, {0, 0}, {1000, 300}}) {
        scroll.moveTo(to);
        EXPECT_EQ(scroll.cmtoY, target);
    }
    scroll.setStyle(4, 20, 100, 50, 120, 100, true, 1);
    // Four rows need 80 of the 100, and the limit stays at 0 instead of going to -20.
    EXPECT_EQ(scroll.cmyLim, 0);
}

}  // namespace
