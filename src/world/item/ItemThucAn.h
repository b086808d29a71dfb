#pragma once

#include <cstdint>
#include <string>

#include "core/Ref.h"

class mGraphics;

// A food or buff on the HUD, with the time that it has left.
class ItemThucAn : public virtual Object {
public:
    static constexpr int tileScale = 75;

    // `timeR` is in seconds.
    ItemThucAn(std::int16_t idd, std::int8_t typee, std::int16_t iditem, int timeR, int valuee);

    // Leaves the HUD's list when the time is up.
    void update();
    void paint(mGraphics& g, int x, int y) const;

    std::int16_t id = 0, iditem = 0, idIcon = 0;
    bool isNullIdicon = false;
    std::int8_t type = 0;
    int value = 0;
    std::int64_t time = 0, timeRemove = 0, timeOld = 0;
    int day = 0, hour = 0, minute = 0, second = 0;
    std::string sday;
    bool isUsed = false;

private:
    void findIcon();
};
