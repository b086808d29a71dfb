#pragma once

#include <string>

class ItemOptionTemplate {
public:
    int id = 0;
    // With "#" where the value goes.
    std::string name;
    int type = 0;
};
