// Multi-tap input from a phone keypad, which a field uses only while isQwerty is off.

#include <array>
#include <string_view>

#include "core/mSystem.h"
#include "platform/Text.h"
#include "ui/input/TField.h"

namespace {

using KeyTable = std::array<std::u32string_view, 12>;
constexpr int kZeroKey = 0, kStarKey = 10, kHashKey = 11;

// The last character of a key is the one that the number mode types.
KeyTable print = {U" 0",
                  U".,@?!_1\"/$-():*+<=>;%&~#%^&*{}[];'/1",
                  U"abc2áàảãạâấầẩẫậăắằẳẵặ2",
                  U"def3đéèẻẽẹêếềểễệ3",
                  U"ghi4íìỉĩị4",
                  U"jkl5",
                  U"mno6óòỏõọôốồổỗộơớờởỡợ6",
                  U"pqrs7",
                  U"tuv8úùủũụưứừửữự8",
                  U"wxyz9ýỳỷỹỵ9",
                  U"*",
                  U"#"};
constexpr KeyTable printA = {U"0",    U"1",     U"abc2", U"def3",  U"ghi4", U"jkl5",
                             U"mno6", U"pqrs7", U"tuv8", U"wxyz9", U"0",    U"0"};
constexpr std::array MAX_TIME_TO_CONFIRM_KEY = {30, 14, 11, 9, 6, 4, 2};

// Each vowel is followed by its five toned forms.
constexpr std::u32string_view printDau = U"aáàảãạâấầẩẫậăắằẳẵặeéèẻẽẹêếềểễệiíìỉĩịoóòỏõọôốồổỗộơớờởỡợuúùủũụưứừửữựyýỳỷỹỵ";
constexpr int kTones = 6;
constexpr int kToneTimeoutTenths = 6;

std::int64_t tenthsOfSecond() {
    return mSystem::currentTimeMillis() / 100;
}

std::string letterOf(std::u32string_view key, int index) {
    if (TField::mode == TField::number123) return Text::encode(key.back());
    const std::string letter = Text::encode(key.at(static_cast<std::size_t>(index)));
    return TField::mode == TField::abc ? Text::toLower(letter) : Text::toUpper(letter);
}

}  // namespace

void TField::setVendorTypeMode(int layout) {
    if (layout != NOKIA && layout != MOTO && layout != ORTHER) return;
    print[kZeroKey] = layout == NOKIA ? U" 0" : U"0";
    print[kStarKey] = layout == MOTO ? U" *" : U"*";
    print[kHashKey] = layout == ORTHER ? U" #" : U"#";
    changeModeKey = layout == ORTHER ? '*' : '#';
}

void TField::setMode() {
    mode = (mode + 1) % (number123 + 1);
    lastKey = changeModeKey;
    timeChangeMode = mSystem::currentTimeMillis() / 1000;
}

void TField::keyPressedAny(int keyCode) {
    const bool plain = inputType == INPUT_TYPE_PASSWORD || inputType == INPUT_ALPHA_NUMBER_ONLY;
    const std::u32string_view key = (plain ? printA : print).at(static_cast<std::size_t>(keyCode - '0'));
    const int confirmTicks = MAX_TIME_TO_CONFIRM_KEY.at(static_cast<std::size_t>(typeXpeed));
    // With the caret at the start, say after the letter was erased, there is no letter before it to cycle.
    if (keyCode == lastKey && caretPos > 0) {
        indexOfActiveChar = (indexOfActiveChar + 1) % static_cast<int>(key.size());
        replace(caretPos - 1, caretPos, letterOf(key, indexOfActiveChar));
        keyInActiveState = confirmTicks;
        setPasswordTest();
    } else if (length() < maxTextLenght) {
        if (mode == Abc && lastKey != kNoKey) mode = abc;
        indexOfActiveChar = 0;
        replace(caretPos, caretPos, letterOf(key, indexOfActiveChar));
        ++caretPos;
        keyInActiveState = confirmTicks;
        setOffset();
    }
    lastKey = keyCode;
}

void TField::confirmKeypadLetter() {
    if (keyInActiveState == 0 || --keyInActiveState > 0) return;
    indexOfActiveChar = 0;
    if (mode == Abc && lastKey != changeModeKey && isFocus) mode = abc;
    lastKey = kNoKey;
    setPasswordTest();
}

// The first press only marks the vowel before the caret; the next ones step through its tones.
void TField::setDau() {
    timeDau = tenthsOfSecond();
    if (indexDau == -1) {
        const std::u32string before = Text::decode(Text::slice(text, 0, caretPos));
        const std::size_t vowel = before.find_last_of(printDau);
        if (vowel == std::u32string::npos) return;
        indexDau = static_cast<int>(vowel);
        indexTemplate = static_cast<int>(printDau.find(before[vowel]));
        indexCong = 0;
        return;
    }
    indexCong = (indexCong + 1) % kTones;
    // The forms of the last vowel run past the table, and the text may have been shortened since the mark.
    const auto form = static_cast<std::size_t>(indexTemplate) + static_cast<std::size_t>(indexCong);
    if (form < printDau.size() && indexDau < length()) replace(indexDau, indexDau + 1, Text::encode(printDau[form]));
}

void TField::endToneCycle() {
    if (indexDau != -1 && tenthsOfSecond() - timeDau >= kToneTimeoutTenths) indexDau = -1;
}
