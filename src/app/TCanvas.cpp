/*
 * Takes the surface size from ScaleGUI and divides pointer positions by the zoom before the
 * virtual handlers see them. ScaleGUI's size starts at 0, so it must be set before a canvas is
 * built.
 */
#include "app/TCanvas.h"

#include "app/ScaleGUI.h"
#include "graphics/mGraphics.h"

namespace {

constexpr int kZoom = mGraphics::zoomLevel;

}  // namespace

TCanvas::TCanvas() {
    realWidth = getWidthL();
    realHeight = getHeightL();
}

void TCanvas::pointerPressed(int x, int y) {
    onPointerPressed(x / kZoom, y / kZoom);
}

void TCanvas::pointerDragged(int x, int y) {
    onPointerDragged(x / kZoom, y / kZoom);
}

void TCanvas::pointerReleased(int x, int y) {
    onPointerReleased(x / kZoom, y / kZoom);
}

int TCanvas::getWidthL() {
    return static_cast<int>(ScaleGUI::WIDTH);
}

int TCanvas::getHeightL() {
    return static_cast<int>(ScaleGUI::HEIGHT);
}

int TCanvas::getWidthz() {
    // Rounds up: at zoom 2 a width of 801 gives 401.
    return (realWidth + kZoom - 1) / kZoom;
}

int TCanvas::getHeightz() {
    return (realHeight + kZoom - 1) / kZoom;
}
