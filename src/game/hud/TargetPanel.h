#pragma once

class Char;
class mGraphics;

// The plate at the top edge with the name and health of what the own character has in focus.
namespace TargetPanel {

void paint(mGraphics& g, const Char& me);

}  // namespace TargetPanel
