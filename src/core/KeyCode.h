#pragma once

// The codes that keyPress receives: characters as themselves, function keys below zero.
namespace KeyCode {

inline constexpr int kUp = -1, kDown = -2, kLeft = -3, kRight = -4, kFire = -5;
inline constexpr int kSoftLeft = -6, kSoftRight = -7, kClear = -8;
inline constexpr int kF1 = -21, kF2 = -22, kF3 = -23, kEquals = -25, kTab = -26;
inline constexpr int kAltUp = -38, kAltDown = -39;

}  // namespace KeyCode
