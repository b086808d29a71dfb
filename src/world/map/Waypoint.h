#pragma once

#include <string>

class mGraphics;

// An exit of the current map.
class Waypoint {
public:
    // Also starts the exit's portal effect.
    Waypoint(int idmap, int minX, int minY, int maxX, int maxY);

    bool contains(int x, int y) const;
    void paint(mGraphics& g) const;

    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    int idMapTo = 0;
    std::string name;
};
