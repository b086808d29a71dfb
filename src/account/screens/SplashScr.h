#pragma once

#include "app/tScreen.h"
#include "graphics/mBitmap.h"

// The logo shown at start, before the login screen.
class SplashScr : public tScreen {
public:
    static inline Ref<mBitmap> imgLogo;
    static inline Weak<SplashScr> instance;
    // Both in ticks.
    static inline int splashScrStat = 0, time = 0;

    static void loadSplashScr();

    SplashScr();

    void update() override;
    void paint(mGraphics& g) override;

    bool isSwitch = false;
};
