#pragma once

#include <array>

// The pictures of a projectile at about 0, 22 and 45 degrees.
class Arrowpaint {
public:
    int id = 0;
    std::array<int, 3> imgId{};
};
