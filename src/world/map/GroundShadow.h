#pragma once

class mGraphics;

// The shadow under a character or a monster, cut off where the ground ends.
struct GroundShadow {
    // Centred `yOffset` below the ground line. Leaves the camera's view as the clip.
    void paint(mGraphics& g, int yOffset) const;

    int x = 0;
    // Where the ground was looked for; a character has moved on since.
    int probeX = 0;
    int groundY = 0;
};
