#pragma once

#include "support/WorldDriver.h"

// The real client in the village, with whatever a benchmark adds.
class Scene : public WorldDriver {
public:
    Scene();

    // Empties the village and closes the windows.
    void clear();
    // For each unit 50 named players, 100 monsters and 50 items, all in view.
    void addCrowd(int units);
    void openFullBag();
    // Stands in for the server: each player attacks once a second.
    void keepFighting();

private:
    int players_ = 0;
    int round_ = 0;
};
