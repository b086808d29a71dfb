/*
 * Drives a command through the fixture's stage to see when its action reaches the listener, how
 * its caption breaks, and which of two overlapping commands takes a release.
 */
#include "ui/UiFixture.h"

namespace {

using CommandTest = UiFixture;

TEST_F(CommandTest, FiresOnlyWithAnActionAndALivingListener) {
    // Nothing else owns this stage, so it is gone when the line ends and the command keeps an
    // action without a listener.
    const Command orphan("", makeRef<Stage>(), 7);
    GameCanvas::isPointerJustRelease = true;
    orphan.performAction();
    command("", 0)->performAction();
    EXPECT_TRUE(stage->fired.empty());
    EXPECT_FALSE(GameCanvas::gameScr) << "an orphan must not fall back on the game screen";
    EXPECT_TRUE(GameCanvas::isPointerJustRelease);

    command("", 7)->performAction();
    EXPECT_EQ(stage->fired, Actions{7});
    EXPECT_FALSE(GameCanvas::isPointerJustRelease);
}

TEST_F(CommandTest, OnlyTheListenerFormBreaksItsCaption) {
    EXPECT_EQ(command("Đăng #ký", 1)->captionLines(), (Array<std::string>{"Đăng ", "ký"}));
    EXPECT_EQ(Command("a#b", 1).captionLines(), Array<std::string>{"a#b"});
}

TEST_F(CommandTest, HighlightsWhileHeldAndUsesUpAReleaseThatIsNoClick) {
    // Both lie on the same spot and `first` is asked first each tick, so the release counts once
    // for it and never reaches `second`.
    Command first("", 1, 10, 10), second("", 2, 10, 10);
    int firstHits = 0, secondHits = 0;
    stage->onTick = [&] {
        firstHits += first.input() ? 1 : 0;
        secondHits += second.input() ? 1 : 0;
    };
    pointerDown(20, 20);
    EXPECT_TRUE(first.isFocus);
    pointerMove(20, 100);
    EXPECT_FALSE(first.isFocus);
    pointerUp(20, 20);
    EXPECT_EQ(firstHits, 1);
    EXPECT_EQ(secondHits, 0);
}

}  // namespace
