/*
 * Translates a host key into the game's code with two linear searches, first through the
 * characters that stand for themselves and then through a table of special keys.
 */
#include "core/MyKeyMap.h"

#include <string_view>

#include "core/KeyCode.h"

namespace {

constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyz0123456789 -.@";

// The equals sign is listed here because its code comes from KeyCode, not from the character
// itself.
constexpr struct {
    HostKey key;
    int code;
} kFunctionKeys[] = {
    {HostKey{'='}, KeyCode::kEquals},  {HostKey::F1, KeyCode::kF1},       {HostKey::F2, KeyCode::kF2},
    {HostKey::F3, KeyCode::kF3},       {HostKey::Up, KeyCode::kUp},       {HostKey::Down, KeyCode::kDown},
    {HostKey::Left, KeyCode::kLeft},   {HostKey::Right, KeyCode::kRight}, {HostKey::Backspace, KeyCode::kClear},
    {HostKey::Return, KeyCode::kFire}, {HostKey::Tab, KeyCode::kTab},
};

}  // namespace

int MyKeyMap::map(HostKey key) {
    for (const char character : kCharacters) {
        // The character is its own code, so the key 'a' gives 97.
        if (key == HostKey{character}) return character;
    }
    for (const auto& entry : kFunctionKeys) {
        if (key == entry.key) return entry.code;
    }
    return 0;
}
