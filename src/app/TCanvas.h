#pragma once

#include <string>

#include "core/Ref.h"

class mGraphics;

// Turns the host's surface into the logical canvas.
class TCanvas : public virtual Object {
public:
    static constexpr int TileZoom = 1;
    static inline int realWidth = 0, realHeight = 0;
    static inline bool bRun = false;

    TCanvas();

    // Device pixels.
    void pointerPressed(int x, int y);
    void pointerDragged(int x, int y);
    void pointerReleased(int x, int y);

    // Logical pixels.
    virtual void onPointerDragged(int /*x*/, int /*y*/) {}
    virtual void onPointerPressed(int /*x*/, int /*y*/) {}
    virtual void onPointerReleased(int /*x*/, int /*y*/) {}
    virtual void update() {}
    virtual void paint(mGraphics& /*g*/) {}

    static int getWidthL();
    static int getHeightL();
    static int getWidthz();
    static int getHeightz();
    // The zoom level is the constant 2, whatever the size.
    static void checkZoomLevel(int /*w*/, int /*h*/) {}
    static bool hasPointerEvents() { return true; }
    static std::string getPlatformName() { return "AndroidDevice"; }
    static void surfaceDestroyed() { bRun = false; }
    // The host owns the surface and the loop.
    static void run() {}
    static void onDraw() {}
    static void start() {}
    static void setFullScreenMode(bool /*fullScreen*/) {}
    static void surfaceChanged() {}
    static void surfaceCreated() {}
};
