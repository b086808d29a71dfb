#pragma once

class Char;

// Turns the direction keys and taps into the own character's status and speed. The character does the moving.
namespace Steering {

// True when a key acted on a standing or running character.
bool applyKeys(Char& me);
void setCharJump(Char& me, int cvx);
// Starts a run that dies away near the point.
void approach(Char& me, int x, int y);

}  // namespace Steering
