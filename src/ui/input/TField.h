#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/Command.h"
#include "ui/IActionListener.h"
#include "ui/dormant/KeypadTables.h"
#include "ui/input/TouchScreenKeyboardGame.h"

class mGraphics;
class tScreen;

// A one-line text input. It takes key codes, and the text of the on-screen keyboard that it opened itself.
// Positions and lengths count characters.
class TField : public IActionListener, public KeypadTables {
public:
    static constexpr int INPUT_TYPE_ANY = 0, INPUT_TYPE_NUMERIC = 1, INPUT_TYPE_PASSWORD = 2;
    static constexpr int INPUT_ALPHA_NUMBER_ONLY = 3;
    static constexpr int KEY_LEFT = 14, KEY_RIGHT = 15, KEY_CLEAR = 19;
    static constexpr int CARET_WIDTH = 1, CARET_HEIGHT = 14, TEXT_GAP_X = 4;
    static constexpr int CARET_SHOWING_TIME = 5, MAX_SHOW_CARET_COUNER = 10;
    static constexpr int kNoKey = -1984;

    // Keypad layouts and letter modes; they matter only while isQwerty is off.
    static constexpr int NOKIA = 0, MOTO = 1, ORTHER = 2, BB = 3;
    static constexpr int abc = 0, Abc = 1, ABC = 2, number123 = 3;
    static inline bool isQwerty = true;
    static inline int mode = abc;
    static inline int typeXpeed = 2, changeModeKey = 11, changeDau = 0;
    static inline int lastKey = kNoKey;
    // When the letter mode or the focus last changed, in seconds.
    static inline std::int64_t timeChangeMode = 0;
    static inline bool isOpenTextBox = false;

    // The field that took the focus last, and the keyboard opened last.
    static inline Weak<TField> currentTField;
    static inline Ref<TouchScreenKeyboardGame> kb;

    TField();
    TField(int left, int top, int boxWidth = 0);

    // The metrics are constants; nothing is left to load.
    static void loadBegin() {}
    static void setVendorTypeMode(int layout);
    static void setMode();
    // Whether an account name may hold the character.
    static bool setNormal(char32_t ch);
    static int getHeight();
    static std::string subString(const std::string& str, int index, int indexTo);
    // Once per tick. An open keyboard swallows every key, so it is closed when its field has lost the focus or is
    // no longer updated, which ends the typing, and put aside while a box or menu is shown, for the keys are the
    // layer's. After a layer that came unasked the field opens it again with its line, if it is updated under the
    // same screen at once; a layer that the player's own tap opened ends the typing.
    static void closeAbandonedKeyboard();
    // A map entry: the line that the player was still typing when the last map was left goes on here.
    static void resumeLineLeftByMapChange();
    // For a field made to stand in for `old`, as on a new game screen: the line being typed into `old` goes on here.
    void takeOverLineOf(const Ref<TField>& old);
    // A session's end: every line being typed ends, with its keyboard and focus, and none is kept for a map change.
    // What the fields hold is their owners' to forget.
    static void endTyping();

    bool keyPressed(int keyCode);
    void keyPressedAscii(int keyCode);
    void keyPressedAny(int keyCode);
    void setDau();

    // Deletes the character before the caret, and all after it.
    void clear();
    void clearAllText();
    void clearAll();
    void clearKeyWhenPutText(int keyCode);
    static void clearKb();
    // These two ignore maxTextLenght.
    void setText(const std::string& newText);
    void insertText(const std::string& inserted);
    const std::string& getText() const { return text; }
    void setPasswordTest();
    void setOffset(int index);
    void setOffset();

    void setFocus(bool focused);
    // Without the focus, the keyboard that this field opened closes too, and no other opens.
    void setFocusWithKb(bool focused);
    bool isFocusedz() const { return isFocus; }
    // Handles a tap, and leaves the field focused wherever the tap was.
    void setTextBox();
    void updatePoiter();
    static void setPoiter() { isOpenTextBox = true; }
    void doChangeToTextBox() {}
    void setMaxLeng(int /*a*/) {}

    void update();
    void paint(mGraphics& g);
    // The flag's value is ignored; this form sits two pixels higher.
    void paint(mGraphics& g, bool isUclip);

    void commandPointer(int index, int subIndex);
    void perform(int idAction, const std::any& p) override;
    Ref<Command> setCmdClear() const { return cmdClear; }
    int getMaxTextLenght() const { return maxTextLenght; }
    void setMaxTextLenght(int length) { maxTextLenght = length; }
    void setheightText() { height = kFirstHeight; }
    void setStringNull(const std::string& str) { strnull = str; }
    int getIputType() const { return inputType; }
    void setIputType(int type) { inputType = type; }

    int x = 0, y = 0, width = 0, height = kFirstHeight;
    std::string text, passwordText, paintedText;
    // The placeholder, and the label that the two-field dialog paints.
    std::string name, title;
    std::string strnull;
    int inputType = INPUT_TYPE_ANY;
    int maxTextLenght = 500;
    int caretPos = 0;
    int offsetX = 0;
    // The caret blinks only if the owner advances `counter`, and not for a while after a caret key.
    int counter = 0, showCaretCounter = MAX_SHOW_CARET_COUNER;
    Ref<Command> cmdClear;
    // Replaces the three-piece frame.
    Ref<mBitmap> img;

    bool isFocus = false;
    // Set when the player closes the field's keyboard; the owner resets it.
    bool isOKReturn = false;
    bool justReturnFromTextBox = false;
    // Leaves the frame out.
    bool isPaintImg = false;
    bool isSmallFont = false;
    bool lockArrow = false;
    bool isNotUseChangeTextBox = false;
    bool showSubTextField = true;

private:
    // Before the first update, and from then on.
    static constexpr int kFirstHeight = 19, kBoxHeight = 15;

    // What the typing carries beyond the fields: the keyboard open, a line put aside under a box and one left for a
    // map change. The session's end forgets it all.
    struct Typing {
        // The keyboard that a field opened, until that field has seen it close.
        std::shared_ptr<Keyboard> keyboard;
        Weak<TField> owner;
        // The keyboard came up over a box or menu, for a field of that layer.
        bool ofLayer = false;
        // The field whose keyboard a box or menu put aside, the screen that showed it then, and the ticks since the
        // layer went.
        Weak<TField> interrupted;
        Weak<tScreen> interruptedOn;
        int ticksWithoutLayer = 0;
        // The field whose owner stopped updating it while the player was typing into it, until it does again.
        Weak<TField> left;
    };
    static Typing typing;

    static void releaseKeyboard();
    static bool layerIsShown();
    static void putKeyboardAside();
    static void interrupt(const Ref<TField>& field);
    static void endInterruptedLine();
    static void leaveKeyboard();

    int length() const;
    bool handleEditKey(int keyCode);
    bool moveCaret(int step);
    void replace(int from, int to, const std::string& inserted);
    void showText(const std::string& newText);
    void choosePaintedText();
    void changeFocus(bool focused);
    void afterEdit();

    void openKeyboard();
    void reopenKeyboard();
    void sendTextToKeyboard();
    void takeKeyboardText();
    bool hasKeyboard() const;
    void updateKeyboard();

    void confirmKeypadLetter();
    void endToneCycle();

    void paintAt(mGraphics& g, int top, int textShift, int caretShift);
    void paintInputTf(mGraphics& g, int top, int xText, int yText) const;
    void paintInputTfOther(mGraphics& g, int top, int xText, int yText) const;
    void paintCaret(mGraphics& g, int top, int shift) const;

    // The text when field and keyboard last agreed; it tells which of them has changed since.
    std::string agreedText;
    int ticksWithoutUpdate = 0;

    // The keypad's unconfirmed letter, and its tone cycle.
    int keyInActiveState = 0, indexOfActiveChar = 0;
    int indexDau = -1, indexTemplate = 0, indexCong = 0;
    std::int64_t timeDau = 0;
};

// Out of the class, for the record's defaults are known only at its end.
inline TField::Typing TField::typing;
