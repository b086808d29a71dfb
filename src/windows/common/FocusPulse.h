#pragma once

class mGraphics;

// The four corner marks that breathe around a selected item cell.
class FocusPulse {
public:
    void update();
    // (x, y) is the top left of the marks, a little inside the cell.
    void paint(mGraphics& g, int x, int y) const;

private:
    int coutFc = 0;
};
