#pragma once

#include "platform/Input.h"
#include "platform/Screen.h"

class Keyboard;

// The visible half of the on-screen keyboard: one line of text over the frame.
namespace KeyboardStrip {

// At the top, because the game keeps its fields and their buttons near the bottom.
inline constexpr Rect kArea{0, 0, Screen::kWidth, 30};

void edit(Keyboard& keyboard, const InputEvent& event);
void paint(const Keyboard& keyboard);

}  // namespace KeyboardStrip
