#pragma once

class PartImage;

// What the account screens have in common: a drifting background, and figures that breathe in front of it.
namespace Stage {

inline constexpr int kLoginBackground = 0, kCharacterBackground = 1;
inline constexpr int kScrollStart = 100;

void scrollBackground();
// Moves a figure's animation counter on by a tick.
void countTick(int& counter);
// The picture that a part shows in one row of a frame; null when the tables have none.
const PartImage* partImage(int partId, int row, int frame);

}  // namespace Stage
