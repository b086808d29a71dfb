/*
 * Draws a framed box with a title and a close button over the game, and keeps the world updating
 * beneath it. The paint order is the world, the optional veil, the frame with its title, the close
 * button and last the content of the derived class.
 */
#include "windows/screens/OverlayScreen.h"

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "graphics/Image.h"
#include "graphics/loadImageInterface.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "windows/common/WindowKit.h"

OverlayScreen::OverlayScreen(int frameWidth, int top, bool dims)
    : wKhung(frameWidth), xpaint(GameCanvas::hw - frameWidth / 2), ypaint(top), dimsWorld(dims) {
    const auto& cross = loadImageInterface::closeTab;
    cmdClose =
        WindowKit::makeButton("", this, kClose, xpaint + wKhung - Image::getWidth(cross) / 2, ypaint, cross, cross);
}

void OverlayScreen::update() {
    if (GameCanvas::gameScr) GameCanvas::gameScr->update();
}

void OverlayScreen::perform(int idAction, const std::any& /*p*/) {
    if (idAction == kClose) WindowKit::returnToGame();
}

void OverlayScreen::paint(mGraphics& g) {
    constexpr int kTitleWidth = 80;
    if (GameCanvas::gameScr) GameCanvas::gameScr->paint(g);
    // The box is placed in screen coordinates, so a translation left by the world's paint must go
    // first.
    GameCanvas::resetTrans(g);
    if (dimsWorld) WindowKit::paintVeil(g);
    Paint::paintFrameKovalt(xpaint, ypaint, wKhung, hKhung + 2, g);
    Paint::PaintBoxName(title(), xpaint + (wKhung - kTitleWidth) / 2, ypaint, kTitleWidth, g);
    cmdClose->paint(g);
    paintContent(g);
}
