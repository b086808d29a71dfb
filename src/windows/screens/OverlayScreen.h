#pragma once

#include <string>

#include "app/tScreen.h"
#include "ui/IActionListener.h"

// A screen that shows one framed box over the world, which keeps running under it.
class OverlayScreen : public tScreen, public IActionListener {
public:
    static constexpr int kClose = 2;

    void update() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;

    const int wKhung, hKhung = 150;
    const int xpaint, ypaint;

protected:
    OverlayScreen(int frameWidth, int top, bool dimsWorld);

    virtual std::string title() const = 0;
    virtual void paintContent(mGraphics& g) = 0;

private:
    const bool dimsWorld;
};
