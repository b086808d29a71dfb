/*
 * Opens the client's shared dialogs and works them as a player would, by tap, key and waiting,
 * then reads the result from the actions the stage received, the current dialog or the painted
 * pixels. The dialogs are static objects reused from one show to the next, so several tests check
 * that text or time limits from an earlier use do not leak into a later one. Painting happens
 * during a tick, which is why a tick comes before pixels are counted.
 */
#include "platform/Clock.h"
#include "ui/UiFixture.h"
#include "ui/dialog/InfoDlg.h"
#include "ui/dialog/Input2Dlg.h"
#include "ui/dialog/InputDlg.h"
#include "ui/dialog/MsgDlg.h"

namespace {

class DialogTest : public UiFixture {
protected:
    // A null command leaves its slot without a button; with all three null the message offers
    // nothing to press.
    void showMessage(const Ref<Command>& left, const Ref<Command>& center, const Ref<Command>& right) {
        message()->setInfo("Hello", left, center, right);
        message()->show();
    }
    static Ref<MsgDlg> message() { return GameCanvas::msgdlg; }
    static bool isShown() { return static_cast<bool>(GameCanvas::currentDialog); }
    // Device pixels of exactly one colour in a logical area.
    static int pixelsOf(int colour, const Rect& area) {
        // There are two device pixels to a logical one each way, so a 4 by 4 area is scanned as 8
        // by 8 and can count up to 64.
        int count = 0;
        for (int y = 2 * area.y; y < 2 * (area.y + area.h); ++y) {
            for (int x = 2 * area.x; x < 2 * (area.x + area.w); ++x) count += pixel(x, y) == colour ? 1 : 0;
        }
        return count;
    }
};

TEST_F(DialogTest, ButtonsAnswerToPointerAndKey) {
    const Ref<Command> yes = command("Yes", 1), no = command("No", 2), ok = command("OK", 3);
    showMessage(yes, nullptr, no);
    // The margin left of `yes` must equal the one right of `no`: x of the first = w - (x + w of
    // the second), rearranged to avoid a division.
    EXPECT_EQ(yes->x + no->x + no->w, GameCanvas::w) << "symmetric";
    tap(*yes);
    tap(*no);
    press(HostKey::F1);
    press(HostKey::F2);
    press(HostKey::Return);
    showMessage(nullptr, ok, nullptr);
    tap(*ok);
    press(HostKey::Return);
    // The taps give 1, 2 and F1, F2 give 1, 2 again. The first Return adds nothing because that
    // message has no centre command; the second message adds 3 by tap and 3 by Return.
    EXPECT_EQ(stage->fired, (Actions{1, 2, 1, 2, 3, 3}));
}

TEST_F(DialogTest, OnlyATapOutsideDismissesAMessage) {
    showMessage(nullptr, command("OK", 1), nullptr);
    tap(GameCanvas::hw, message()->y + 20);
    EXPECT_TRUE(isShown());
    tap(10, 10);
    EXPECT_FALSE(isShown());
    EXPECT_TRUE(stage->fired.empty());
}

TEST_F(DialogTest, ALongMessageGrowsUpwardsAwayFromItsButton) {
    const Rect above{GameCanvas::hw - 10, 60, 20, 10};
    showMessage(nullptr, command("OK", 1), nullptr);
    tick();
    EXPECT_EQ(inkIn(above), 0);
    message()->setInfo("one\ntwo\nthree", nullptr, command("OK", 1), nullptr);
    // The taller box must also count as the inside here, otherwise this tap would dismiss the
    // message.
    tap(GameCanvas::hw, message()->y - 10);
    EXPECT_TRUE(isShown());
    EXPECT_GT(inkIn(above), 0);
}

TEST_F(DialogTest, ALongerMessageGrowsDownwardsTooAndItsWordsClearTheButton) {
    // The message's own colour.
    const auto letters = [](const Rect& area) { return pixelsOf(0xEFEBEF, area); };
    for (const int lines : {2, 6, 7, 8}) {
        // Wider than the button.
        std::string text = "the first line of a long message";
        for (int i = 2; i <= lines; ++i) text += "\nthen line " + std::to_string(i) + " of a long message";
        const Ref<Command> ok = command("OK", 1);
        message()->setInfo(text, nullptr, ok, nullptr);
        message()->show();
        tick();
        ASSERT_EQ(message()->info.size(), lines);
        // A strip 58 wide that ends 2 short of the button and reaches 4 above and below it. The
        // lines are wider than the button, so a line running behind it would leave letters here.
        const Rect beside{ok->x - 60, ok->y - 4, 58, ok->h + 8};
        EXPECT_EQ(letters(beside), 0) << lines << " lines";
        EXPECT_LE(ok->y + ok->h, GameCanvas::h);
        // Without this check the strip beside the button would also pass if no text had been
        // painted at all.
        EXPECT_GT(letters({GameCanvas::hw - 60, 0, 120, ok->y}), 0) << lines << " lines";
        tap(GameCanvas::hw, ok->y + ok->h + 2);
        EXPECT_TRUE(isShown()) << "a tap on the box's bottom row keeps it, " << lines << " lines";
        tap(*ok);
        EXPECT_EQ(stage->fired, Actions{1});
        // The stage lives through all four passes, so an uncleared list would hold two actions on
        // the second one.
        stage->fired.clear();
    }
}

TEST_F(DialogTest, AWaitIgnoresTapsAndEndsByItself) {
    showMessage(nullptr, nullptr, nullptr);
    message()->isWait = true;
    message()->timeShow = 20;
    tap(10, 10);
    // The countdown runs in ticks: after the tap the box lasts 14 more and goes on the fifteenth.
    tick(14);
    EXPECT_TRUE(isShown());
    tick();
    EXPECT_FALSE(isShown());
}

TEST_F(DialogTest, ATimedMessageEndsAndTheNextOneStays) {
    showMessage(nullptr, command("OK", 1), nullptr);
    message()->setTimeLive(2);
    Clock::advance(2900);
    tick();
    EXPECT_TRUE(isShown());
    tick(3);
    EXPECT_FALSE(isShown());

    // This message sets no time of its own, so it would vanish on the first tick if the expired
    // limit of the previous one were kept.
    showMessage(nullptr, command("OK", 1), nullptr);
    tick();
    EXPECT_TRUE(isShown());
}

TEST_F(DialogTest, TheInputDialogTypesErasesAcceptsAndCloses) {
    const Ref<InputDlg> dialog = GameCanvas::inputDlg;
    // Showing the dialog has to empty the field: 1, 2, 3 less the digit erased by the right
    // command must leave exactly 12, with nothing in front.
    dialog->tfInput->setText("left over");
    dialog->show("How many?", command("OK", 1), TField::INPUT_TYPE_NUMERIC);
    for (const char key : {'1', '2', '3'}) press(HostKey{key});
    tap(*dialog->right);
    EXPECT_EQ(dialog->tfInput->text, "12");
    tap(*dialog->center);
    EXPECT_EQ(stage->fired, Actions{1});
    tap(*dialog->left);
    EXPECT_FALSE(isShown());
}

TEST_F(DialogTest, TheTwoFieldDialogMovesItsFocusByKeyAndTap) {
    const Ref<Input2Dlg> dialog = GameCanvas::input2Dlg;
    dialog->setTitle("Old", "New");
    dialog->show("Change", command("Close", 1), command("OK", 2), TField::INPUT_TYPE_ANY, TField::INPUT_TYPE_ANY);
    press(HostKey{'a'});
    press(HostKey::Down);
    press(HostKey{'b'});
    press(HostKey{'c'});
    // Erases the c in the second field, which holds the focus since the Down key. The tap then
    // returns the focus to the first field, so d lands behind a.
    press(HostKey::F2);
    tap(dialog->tfInput->x + 5, dialog->tfInput->y + 5);
    press(HostKey{'d'});
    EXPECT_EQ(dialog->tfInput->text, "ad");
    EXPECT_EQ(dialog->tfInput2->text, "b");
}

TEST_F(DialogTest, TheWaitBoxAppearsLateAndUnlocksWhenItsTimeIsUp) {
    const Rect box{GameCanvas::hw - 60, 12, 4, 4};
    InfoDlg::showWait();
    tick(9);
    EXPECT_EQ(inkIn(box), 0);
    tick();
    EXPECT_GT(inkIn(box), 0);
    int darkest = 0xFF;
    // Device columns 340 to 459 on row 56 are logical 170 to 229 on row 28. Shifting by 16 leaves
    // the red part, which is high in orange, so a low minimum can only come from dark letters.
    for (int x = 340; x < 460; ++x) darkest = std::min(darkest, pixel(x, 56) >> 16);
    EXPECT_LT(darkest, 0x80) << "the title must stand out from the orange fill";

    InfoDlg::show("Soon", "gone", 2);
    EXPECT_TRUE(InfoDlg::isLock);
    tick(2);
    EXPECT_FALSE(InfoDlg::isLock);
    EXPECT_EQ(inkIn(box), 0);
}

TEST_F(DialogTest, FramedTextsAreInTheHeadingGold) {
    // The heading font's own colour.
    const auto gold = [](const Rect& area) { return pixelsOf(0xEECC66, area); };
    const Ref<InputDlg> one = GameCanvas::inputDlg;
    const Ref<Input2Dlg> two = GameCanvas::input2Dlg;
    two->setTitle("Old", "New");
    // The areas are worked out while the array is built, before any case is shown, so they hold
    // only as long as showing a dialog does not move its fields.
    const struct {
        std::function<void()> show;
        Rect text;
    } cases[] = {
        {[] { InfoDlg::show("Loading", "the map", 100); }, {GameCanvas::hw - 40, 12, 80, 14}},
        {[&] { one->show("How many?", command("OK", 1), TField::INPUT_TYPE_NUMERIC); },
         {InputDlg::padLeft, one->tfInput->y - 20, 320, 18}},
        {[&] { two->show("", command("Close", 1), command("OK", 2), TField::INPUT_TYPE_ANY, TField::INPUT_TYPE_ANY); },
         {Input2Dlg::padLeft, two->tfInput2->y, two->tfInput2->x - Input2Dlg::padLeft, 16}},
    };
    for (const auto& c : cases) {
        c.show();
        tick();
        EXPECT_GT(gold(c.text), 20) << &c - cases;
        // Both kinds are closed whichever one was opened. The box of the first case is set to last
        // 100 and would otherwise still be up in the later cases.
        InfoDlg::hide();
        GameCanvas::endDlg();
    }
}

}  // namespace
