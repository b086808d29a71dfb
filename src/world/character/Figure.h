#pragma once

class mGraphics;

// Three entries of the part table, drawn as one body. An id or frame outside its table draws nothing.
class Figure {
public:
    // Rows of a frame in Char::CharInfo.
    static constexpr int kHead = 0, kLeg = 1, kBody = 2, kExtra = 3;
    // Frames.
    static constexpr int kStand = 0, kBreath = 1, kRun = 2, kRise = 7, kSomersault = 8, kDescend = 12, kFall = 13,
                         kHurt = 21, kLeap = 24;

    // The standing frame at a count of ticks.
    static int standingFrame(int ticks) { return ticks % 15 > 4 ? kBreath : kStand; }

    // (x, y) is the point under the feet. `limbImageShift` is added to the image ids of legs and body.
    void paint(mGraphics& g, int frame, int x, int y, int dir = 1, int limbImageShift = 0) const;
    // One part alone, placed as that row of the frame says.
    static void paintPart(mGraphics& g, int partId, int row, int frame, int x, int y, int dir = 1);
    // A fourth part, which takes its picture from the body's row and its place from the extra row.
    static void paintExtraPart(mGraphics& g, int partId, int frame, int x, int y, int dir);

    int head = 0, body = 0, leg = 0;
};
