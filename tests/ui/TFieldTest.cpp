/*
 * Drives a text field with taps, host keys and single key codes, and checks the text, the scroll
 * offset and the end-of-input flag that result. The stage's tick calls update() on both fields, so
 * they move on only while that handler is in place. keys() goes straight to keyPressed(), while
 * type() and press() stand for the keyboard that a tap on a field opens. Layout, mode and isQwerty
 * are static, so the keypad test sets them before it presses anything.
 */
#include "ui/input/TField.h"

#include "core/KeyCode.h"
#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "ui/UiFixture.h"
#include "ui/dialog/InputDlg.h"

namespace {

class TFieldTest : public UiFixture {
protected:
    // The base SetUp() makes the stage the current screen. The handler reads the members afresh at
    // each tick, so a test that drops a field must first replace the handler, or update() is
    // called through a null field.
    void SetUp() override {
        UiFixture::SetUp();
        password->inputType = TField::INPUT_TYPE_PASSWORD;
        stage->onTick = [this] {
            field->update();
            password->update();
        };
    }

    // Five pixels in from the top left corner, well away from the clear zone near the right end.
    void tapOn(const Ref<TField>& target) { tap(target->x + 5, target->y + 5); }
    // Sends one byte at a time, so a code must fit a single char. A NUL is sent too if the string
    // was built with a length, as the tone test does.
    void keys(const std::string& codes) {
        for (const char code : codes) field->keyPressed(code);
    }

    Ref<TField> field = makeRef<TField>(50, 50, 150);
    Ref<TField> password = makeRef<TField>(50, 100, 150);
};

TEST_F(TFieldTest, EditsByCharacterWithinItsLimit) {
    // The limit counts characters: "Việ" is three of them but five bytes in UTF-8, so 't' still
    // fits as the fourth and 'x' is refused.
    field->maxTextLenght = 4;
    field->setText("Việ");
    keys("tx");
    EXPECT_EQ(field->text, "Việt");
    // The caret now stands between 'ệ' and 't'. Clearing removes the 'ệ' before it, and the 't'
    // after it goes as well.
    field->keyPressed(TField::KEY_LEFT);
    field->keyPressed(KeyCode::kClear);
    EXPECT_EQ(field->text, "Vi") << "deleting also drops what follows the caret";
    field->cmdClear->performAction();
    EXPECT_EQ(field->text, "V");

    password->setText("mật");
    EXPECT_EQ(password->paintedText, "***");
}

TEST_F(TFieldTest, ScrollsALongTextToKeepTheCaretInside) {
    field->setText(std::string(60, 'm'));
    // The offset is negative when the text is moved left, here by more than one whole width of the
    // field.
    EXPECT_LT(field->offsetX, -field->width);
    field->clearAllText();
    EXPECT_EQ(field->offsetX, 0);
}

TEST_F(TFieldTest, AccountNamesTakeLettersDigitsAndFourSigns) {
    for (const char32_t c : std::u32string(U"-.@_09AZaz")) EXPECT_TRUE(TField::setNormal(c));
    // '/' and ':' are the direct neighbours of '0' and '9' in ASCII, so a range that is one too
    // wide fails here.
    for (const char32_t c : std::u32string(U" á+/:")) EXPECT_FALSE(TField::setNormal(c));
}

TEST_F(TFieldTest, TheKeyboardOpensEmptyAndItsEndIsReportedOnce) {
    field->setText("old");
    tapOn(field);
    type("Xin Chào");
    EXPECT_EQ(field->text, "Xin Chào");
    EXPECT_FALSE(field->isOKReturn);
    press(HostKey::Return);
    EXPECT_TRUE(field->isOKReturn);
    EXPECT_FALSE(field->isFocus);

    // With the flag reset by hand, taking the focus again must not report the finished keyboard a
    // second time, nor bring its text back.
    field->isOKReturn = false;
    field->setText("");
    field->setFocus(true);
    tick(2);
    EXPECT_FALSE(field->isOKReturn);
    EXPECT_EQ(field->text, "");
}

TEST_F(TFieldTest, TakesNothingFromAnotherFieldsKeyboard) {
    tapOn(field);
    type("name");
    tapOn(password);
    EXPECT_TRUE(Keyboard::current()->isSecure());
    type("secret");
    press(HostKey::Return);
    // The tap on the password field does not take the focus away from the first one, so both are
    // focused while only one owns the keyboard.
    EXPECT_TRUE(field->isFocus);
    EXPECT_EQ(field->text, "name");
    EXPECT_FALSE(field->isOKReturn);
    EXPECT_EQ(password->text, "secret");
}

TEST_F(TFieldTest, ChangesToTheFieldReachTheOpenKeyboard) {
    tapOn(field);
    type("hi");
    field->text += " :)";
    // The text was changed behind the keyboard's back; update() in this tick hands it over, so
    // that "!" is added to "hi :)" and not to "hi".
    tick();
    type("!");
    EXPECT_EQ(field->text, "hi :)!");

    tap(field->x + field->width - 45, field->y + 5);
    tick();
    EXPECT_EQ(field->text, "") << "the clear zone";
    EXPECT_EQ(Keyboard::current()->text(), "");
}

TEST_F(TFieldTest, ABoxWithAFieldOfItsOwnLeavesTheLineUnderItToGoOn) {
    tapOn(field);
    type("hel");
    const Ref<InputDlg> dialog = GameCanvas::inputDlg;
    dialog->show("How many?", command("OK", 1), TField::INPUT_TYPE_NUMERIC);
    tap(dialog->tfInput->x + 10, dialog->tfInput->y + 5);
    type("12");
    press(HostKey::Return);
    EXPECT_EQ(dialog->tfInput->text, "12");
    tap(*dialog->left);
    // The keyboard serves the first field again and goes on from "hel", so "lo" completes "hello".
    ASSERT_TRUE(Keyboard::current());
    type("lo");
    press(HostKey::Return);
    EXPECT_EQ(field->text, "hello");
    EXPECT_TRUE(field->isOKReturn);
}

TEST_F(TFieldTest, AnAbandonedKeyboardCloses) {
    // The order matters: the second way leaves an empty tick handler behind, and only then may the
    // third set the field to null. Nothing after it uses the field unguarded.
    const std::function<void()> ways[] = {[&] { field->isFocus = false; }, [&] { stage->onTick = [] {}; },
                                          [&] { field = nullptr; }};
    for (const auto& abandon : ways) {
        field->setFocusWithKb(true);
        ASSERT_TRUE(Keyboard::current());
        abandon();
        tick(4);
        EXPECT_FALSE(Keyboard::current());
        EXPECT_FALSE(field && field->isOKReturn);
    }
}

TEST_F(TFieldTest, SecretsStayOutOfTheLog) {
    field->inputType = TField::INPUT_TYPE_NUMERIC;
    for (const Ref<TField>& secret : {field, password}) {
        secret->text = "481516";
        secret->setFocusWithKb(true);
    }
    EXPECT_TRUE(logContains("SHOW KEYBOARD FOR ******"));
    // The line above is met by one masked field, so this one makes sure that neither the numeric
    // nor the password field wrote its digits.
    EXPECT_FALSE(logContains("481516"));
}

TEST_F(TFieldTest, TheKeypadCyclesLettersUntilTheyAreConfirmed) {
    TField::isQwerty = false;
    // In the first row five presses of 2 reach 'á', 3 confirms it and types 'd', and two more
    // presses of 2 give 'b'. Where only plain letters and digits are allowed, the fifth press is
    // back at 'a'. A numeric field does not cycle at all.
    const struct {
        int layout, mode, type;
        const char *pressed, *typed;
    } cases[] = {
        {TField::NOKIA, TField::abc, TField::INPUT_TYPE_ANY, "22222322", "ádb"},
        {TField::NOKIA, TField::Abc, TField::INPUT_TYPE_ANY, "23", "Ad"},
        {TField::NOKIA, TField::ABC, TField::INPUT_TYPE_ANY, "22222", "Á"},
        {TField::NOKIA, TField::number123, TField::INPUT_TYPE_ANY, "66", "6"},
        {TField::NOKIA, TField::abc, TField::INPUT_ALPHA_NUMBER_ONLY, "22222*", "a0"},
        {TField::NOKIA, TField::abc, TField::INPUT_TYPE_NUMERIC, "22*#", "22:;"},
        {TField::MOTO, TField::abc, TField::INPUT_TYPE_ANY, "0*", "0 "},
    };
    for (const auto& c : cases) {
        TField::setVendorTypeMode(c.layout);
        TField::mode = c.mode;
        field->inputType = c.type;
        field->setText("");
        keys(c.pressed);
        EXPECT_EQ(field->text, c.typed) << c.pressed;
    }

    field->setText("");
    keys("2");
    // Waiting confirms the letter, so the next 2 starts a new 'a' where it would otherwise turn
    // the first into 'b'.
    tick(11);
    keys("2");
    EXPECT_EQ(field->text, "aa");
    keys("\b\b2");
    EXPECT_EQ(field->text, "a") << "an erased letter is not cycled";

    field->setText(std::string(60, 'm'));
    keys("1");
    const int offset = field->offsetX;
    keys("11");
    EXPECT_EQ(field->text.back(), '@');
    EXPECT_EQ(field->offsetX, offset) << "cycling leaves the text where it is";
}

TEST_F(TFieldTest, TheToneKeyCyclesTheLastVowel) {
    // The tone key arrives as code 0, so the string needs an explicit length; a literal would end
    // at the first NUL.
    const auto tones = [&](int presses) { keys(std::string(presses, '\0')); };
    field->setText("tan");
    tones(4);
    EXPECT_EQ(field->text, "tản");
    keys("\b\b");
    tones(1);
    EXPECT_EQ(field->text, "t") << "the marked vowel is gone";

    Clock::advance(600);
    tick();
    field->setText("kỵ");
    tones(3);
    EXPECT_EQ(field->text, "kỵ") << "past the end of the table";
}

}  // namespace
