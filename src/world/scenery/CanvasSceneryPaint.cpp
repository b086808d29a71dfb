/*
 * Paints the background from the pictures and positions that loadBG left in CanvasScenery. The
 * type decides the manner: 7 and up scroll in layers, 2 to 6 show a still band, and 0 and 1 depend
 * on which account screen is open. Layers repeat sideways to fill the view, and what is painted
 * later covers what came before.
 */
#include <algorithm>

#include "account/screens/CreatCharScr.h"
#include "account/screens/LanguageScr.h"
#include "account/screens/LoginScr.h"
#include "account/screens/SelectCharScr.h"
#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "graphics/Image.h"
#include "graphics/StaticObj.h"
#include "world/map/TileMap.h"
#include "world/scenery/CanvasScenery.h"

namespace {

using Scenery = CanvasScenery;

// At least 1, so that it can be stepped by.
int widthOf(int layer) {
    return std::max(Scenery::imgBGWidth[layer], 1);
}

// With cmx 500, speed 2 and period 96, 125 % 96 gives a start of -29, so the first copy begins
// left of the view and no gap shows. The result stays between 1 - period and 0 as long as cmx is
// not negative.
int scrolled(int speed, int period) {
    return -((GameScr::cmx >> speed) % period);
}

// The step is separate from the picture's width, so copies may overlap or stand apart.
void repeat(mGraphics& g, int layer, int firstX, int step, int y) {
    if (!Scenery::imgBG[layer]) return;
    for (int x = firstX; x < GameScr::gW; x += step) g.drawImage(Scenery::imgBG[layer], x, y);
}

void tile(mGraphics& g, int layer, int speed, int y) {
    repeat(g, layer, scrolled(speed, widthOf(layer)), widthOf(layer), y);
}

void tile(mGraphics& g, int layer, int y) {
    tile(g, layer, Scenery::bgSpeed[layer], y);
}

void paintSunAndClouds(mGraphics& g) {
    g.drawImage(Scenery::imgSun, Scenery::sunX, Scenery::sunY, StaticObj::VCENTER_HCENTER);
    for (int i = 0; i < Scenery::cloudX.size(); ++i) {
        g.drawImage(Scenery::imgCloud, Scenery::cloudX[i], Scenery::cloudY[i], StaticObj::VCENTER_HCENTER);
    }
}

// Goes from the farthest layer to the nearest, so that near ones cover far ones.
void paintParallax(mGraphics& g) {
    const int type = Scenery::typeBg, map = TileMap::mapID;
    g.setColor(Scenery::skyColor);
    g.fillRect(0, 0, GameScr::gW, GameScr::gH);
    tile(g, 3, type >= 11 ? GameScr::gH - Image::getHeight(Scenery::imgBG[3]) : Scenery::gsmountainY);
    if (map != 45) tile(g, 2, Scenery::gshouseY);
    if (map != 52) tile(g, 1, Scenery::bgLayer1y);
    // The dark fill goes in before layer 0, which is then drawn over it.
    if (map == 45 || map == 55) {
        g.setColor(0x110000);
        g.fillRect(0, Scenery::bgLayer0y + 20, GameScr::gW, GameScr::gH);
    }
    tile(g, 0, Scenery::bgLayer0y);
    paintSunAndClouds(g);
}

void paintStillBand(mGraphics& g) {
    repeat(g, 1, 0, widthOf(1), GameCanvas::h - Image::getHeight(Scenery::imgBG[1]));
}

// Copies are anchored by their middle, so both loops run up to one width past the edge. With w
// 320, hw 160 and width 100, they stand at 160, 260 and 360, then at 160, 60 and -40.
void paintFromCentre(mGraphics& g, int layer, int bottom) {
    const Ref<mBitmap>& picture = Scenery::imgBG[layer];
    if (!picture) return;
    const int width = widthOf(layer);
    for (int x = GameCanvas::hw; x < GameCanvas::w + width; x += width) {
        g.drawImage(picture, x, bottom, StaticObj::BOTTOM_HCENTER);
    }
    for (int x = GameCanvas::hw; x > -width; x -= width) g.drawImage(picture, x, bottom, StaticObj::BOTTOM_HCENTER);
}

void paintBehindCharacterScreens(mGraphics& g) {
    repeat(g, 3, scrolled(4, 64), 64, Scenery::gsmountainY);
    // The scroll wraps at 192 while copies step by the picture's width, so the wrap goes unseen
    // only if 192 is a multiple of that width.
    repeat(g, 2, scrolled(3, 192), widthOf(2), Scenery::gshouseY);
    paintFromCentre(g, 1, Scenery::gsgreenField2Y + 100);
    tile(g, 0, 1, Scenery::gsgreenField1Y - 150);
    paintSunAndClouds(g);
}

void paintBehindLogin(mGraphics& g) {
    tile(g, 3, 4, Scenery::gsmountainY);
    // Starts 50 pixels before the right edge of layer 1, which is drawn next and covers the
    // overlap. Neither of the two scrolls.
    g.drawImage(Scenery::imgBG[2], widthOf(1) - 50, Scenery::gshouseY);
    g.drawImage(Scenery::imgBG[1], 0, Scenery::gshouseY + 3);
    paintSunAndClouds(g);
    tile(g, 0, 1, Scenery::gsgreenField1Y - 100);
}

}  // namespace

void CanvasScenery::PaintBGGameScr(mGraphics& g) {
    // loadBG stores the type even when it rejects it, so it is checked again here.
    if (!StaticObj::TYPEBG.has(typeBg)) return;
    const Ref<tScreen>& screen = GameCanvas::currentScreen;
    if (typeBg >= 7) {
        paintParallax(g);
    } else if (typeBg >= 2) {
        paintStillBand(g);
    } else if (screen.as<SelectCharScr>() || screen.as<CreatCharScr>()) {
        paintBehindCharacterScreens(g);
    } else if (screen.as<LoginScr>() || screen.as<LanguageScr>()) {
        paintBehindLogin(g);
    }
}
