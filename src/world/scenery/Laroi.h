#pragma once

#include "core/Array.h"

class mGraphics;

// A falling leaf.
class Laroi {
public:
    static Array<Laroi> la;

    static void load();
    static void update_Laroi();
    static void paint_Laroi(mGraphics& g);
    // From imin up to imax - 1.
    static int random(int imin, int imax);

    int X = 0, Y = 0;
    int id_frame = 0, tickk = 0;

private:
    void update();
};
