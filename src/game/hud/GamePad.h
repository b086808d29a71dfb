#pragma once

class mGraphics;

// The analog pad: turns the finger's direction from its centre into a held direction key.
class GamePad {
public:
    // The knob's radius of travel.
    static constexpr int R = 18;

    GamePad();

    void update();
    void ResetMove();
    // Releases the direction keys while the pointer is on the pad.
    void resetHold() const;
    void paint(mGraphics& g) const;

    // The centre and the knob.
    int xC = 60, yC = 0, xM = 60, yM = 0;
    bool isGamePad = false;

private:
    void steerByLastOffset();
    void followPointer();
    void steer();
    void placeKnob(int d);

    int xMLast = 0, yMLast = 0;
    int deltaX = 0, deltaY = 0;
};
