#pragma once

#include <cstdint>

#include "app/tScreen.h"

// The wait before a map is entered: swaps the pictures, then hands over to the game screen.
class XinChoScreen : public tScreen {
public:
    // Another zone of the same map: the monster and scenery pictures are kept this once.
    static inline bool isChangeKhu = false;

    // Made by the first gI(); a new game in the same process drops it.
    static inline Ref<XinChoScreen> instance;
    static Ref<XinChoScreen> gI();

    void switchToMe() override;
    void update() override;
    void paint(mGraphics& g) override;

    std::int64_t timeStartOff = 0;
    int timeSleepLoadTile = 0;
    bool isRemoveImg = false;

private:
    void freeOldImages();
    void loadTileSheet();
    static void enterMap();
};
