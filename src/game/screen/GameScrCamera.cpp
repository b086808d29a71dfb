#include <algorithm>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "ui/Scroll.h"
#include "ui/input/TField.h"
#include "windows/chat/ChatTextField.h"
#include "world/character/Char.h"
#include "world/map/TileMap.h"

namespace {

// A quarter of the way left, counted in sixteenths of a pixel.
void approach(int& position, int target, int& step, int& sixteenths) {
    step = (target - position) * 4;
    sixteenths += step;
    position += sixteenths >> 4;
    sixteenths &= 15;
}

// The first column never shows. On a map smaller than the view the far limit wins.
void keepCameraOnMap() {
    GameScr::cmx = std::min(std::max(GameScr::cmx, TileMap::size), GameScr::cmxLim);
    GameScr::cmy = std::min(std::max(GameScr::cmy, 0), GameScr::cmyLim);
}

void placeChatLine() {
    const Ref<ChatTextField> line = ChatTextField::gI();
    // Not gI(): the login screen lays the view out too, long before there is a game.
    line->parentScreen = GameCanvas::gameScr;
    line->tfChat->y = GameCanvas::h - line->tfChat->height - 35;
}

}  // namespace

void GameScr::loadCamera(bool /*fullScreen*/, int cx, int cy) {
    layOutView();

    const Ref<Char> me = Char::myChar();
    const int fromLeft = cx == -1 && cy == -1 ? gW2 : gW23;
    cmx = me->cx - fromLeft + me->cdir * gW6;
    cmy = me->cy - gH23;
    keepCameraOnMap();
    cmtoX = cmx;
    cmtoY = cmy;
    updateTileWindow();

    placeChatLine();
    GuiMain::layOutPads();
}

void GameScr::layOutView() {
    gW = GameCanvas::w;
    gH = GameCanvas::h;
    cmdBarH = 39;
    gW2 = gW / 2;
    gH2 = gH / 2;
    gW23 = gH - 120;
    gH23 = 2 * gH / 3;
    gW6 = gW / 6;
    gssw = (gW + TileMap::size - 1) / TileMap::size + 2;
    gssh = gH / TileMap::size + 2;
    cmxLim = TileMap::tmw * TileMap::size - gW;
    cmyLim = TileMap::tmh * TileMap::size - gH;
}

void GameScr::updateCamera() {
    if (cmx != cmtoX || cmy != cmtoY) {
        approach(cmx, cmtoX, cmvx, cmdx);
        approach(cmy, cmtoY, cmvy, cmdy);
        keepCameraOnMap();
    }
    updateTileWindow();
    scrMain->updatecm();
}

void GameScr::updateTileWindow() {
    const int topRow = cmy / TileMap::size;
    gssx = std::max(cmx / TileMap::size - 1, 0);
    gssy = std::max(topRow, 0);
    gssxe = gssx + gssw;
    gssye = std::min(topRow + gssh, TileMap::tmh - 1);
}
