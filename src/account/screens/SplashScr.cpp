/*
 * Paints the logo on white while counting ticks, then switches to the login screen.
 */
#include "account/screens/SplashScr.h"

#include "account/screens/LoginScr.h"
#include "app/GameCanvas.h"
#include "graphics/StaticObj.h"

void SplashScr::loadSplashScr() {
    constexpr int kTicks = 80;
    splashScrStat = 0;
    time = kTicks;
}

SplashScr::SplashScr() {
    instance = this;
}

void SplashScr::update() {
    // With `time` at 80 the 81st update switches, and isSwitch keeps later ones from repeating it.
    if (splashScrStat >= time && !isSwitch) {
        GameCanvas::loginScrr->switchToMe();
        isSwitch = true;
    }
    ++splashScrStat;
}

void SplashScr::paint(mGraphics& g) {
    g.setColor(0xFFFFFF);
    g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
    g.drawImage(imgLogo, GameCanvas::hw, GameCanvas::hh, StaticObj::VCENTER_HCENTER);
}
