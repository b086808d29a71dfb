/*
 * Puts the game screen back to its basic buttons with menu, chat field and zone display closed,
 * and fits the popup to the canvas.
 */
#include <algorithm>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "ui/menu/Menu.h"
#include "windows/chat/ChatTextField.h"

namespace {

constexpr int kSmallWidth = 128, kSmallHeight = 208, kLowHeight = 250;

constexpr int highestPopupY() {
    if (GameCanvas::h > kSmallHeight) return 0;
    return GameCanvas::h == kSmallHeight ? 10 : -10;
}

}  // namespace

void GameScr::resetButton() {
    GameCanvas::menu->showMenu = false;
    ChatTextField::gI()->close();
    isPaintZone = false;
    center = nullptr;
    right = cmdFocus;
    left = menu;
}

bool GameScr::isSmallCanvas() {
    return GameCanvas::w == kSmallWidth || GameCanvas::h <= kSmallHeight;
}

void GameScr::setPopupSize(int w, int h) {
    popupW = isSmallCanvas() ? 126 : w;
    popupH = isSmallCanvas() ? 160 : h;
    popupX = gW2 - popupW / 2;
    const int lift = GameCanvas::h <= kLowHeight ? 10 : 0;
    // With gH2 120, popupH 160 and a canvas 240 high, 120 - 80 - 10 puts the top at 30. A popup
    // too tall for that is held at the limit.
    popupY = std::max(gH2 - popupH / 2 - lift, highestPopupY());
}
