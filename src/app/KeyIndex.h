#pragma once

// Positions in the canvas's key flags. The digits of a phone keypad double as directions.
namespace KeyIndex {

inline constexpr int kUpLeft = 1, kUp = 2, kUpRight = 3, kLeft = 4, kFire = 5, kRight = 6, kDown = 8;
inline constexpr int kStar = 10, kHash = 11, kSoftLeft = 12, kSoftRight = 13, kBack = 14;
inline constexpr int kCount = 21;

}  // namespace KeyIndex
