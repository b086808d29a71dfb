/*
 * Loads the pictures of a background type and works out where its layers, sun and clouds stand,
 * leaving the results in static fields for PaintBGGameScr to read. Positions are built up in
 * passes: layers are stacked from the bottom of the view, map types are then overlapped, the
 * horizon is lowered, and a few types are pinned last. Each pass reads or overwrites what earlier
 * ones set, so their order matters.
 */
#include "world/scenery/CanvasScenery.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "core/Res.h"
#include "game/GameScr.h"
#include "graphics/Image.h"
#include "graphics/StaticObj.h"
#include "world/map/TileMap.h"

namespace {

using Scenery = CanvasScenery;

// Types 0 and 1 stand behind the account screens.
constexpr int kFirstMapType = 2;
constexpr int kCloudlessMap = 20;

// How far layers 1, 2 and 3 reach down behind the one in front.
struct Overlap {
    int layer1 = 0, layer2 = 0, layer3 = 0;
};

Overlap overlapOf(int type) {
    switch (type) {
        case 2:
        case 9: return {16, 10, 10};
        case 3: return {30, 20, 0};
        case 4: return {9, 6, 0};
        case 6: return {12, 0, 0};
        default: return {};
    }
}

bool has(int layer) {
    return static_cast<bool>(Scenery::imgBG[layer]);
}

int heightOf(int layer) {
    return Image::getHeight(Scenery::imgBG[layer]);
}

bool loadLayer(int layer, const std::string& name) {
    const std::string path = "/bg/bg" + name + ".png";
    // Only paths asked for outside the game screen are noted, because cleanImgBg later drops
    // exactly these from the image list.
    if (!GameScr::isCurrent() && !Scenery::keybgLoginSelect.contains(path)) Scenery::keybgLoginSelect.addElement(path);
    Scenery::imgBG[layer] = GameCanvas::loadImage(path);
    if (has(layer)) Scenery::imgBGWidth[layer] = Scenery::imgBG[layer]->getWidth();
    return has(layer);
}

bool loadLayers(int type) {
    Scenery::imgBG.fill(nullptr);
    Scenery::imgBGWidth.fill(0);
    for (int layer = 0; layer < Scenery::kLayerCount; ++layer) {
        const int number = StaticObj::TYPEBG[type][layer];
        // The file name joins layer and number: layer 1 with number 3 loads "/bg/bg13.png". A
        // number of -1 means the type does without that layer, which stays null and is no failure.
        if (number != -1 && !loadLayer(layer, std::to_string(layer) + std::to_string(number))) return false;
    }
    // Two types borrow pictures of other layers.
    if (type == 10) return loadLayer(1, "09") && loadLayer(2, "09");
    if (type == 12) return loadLayer(3, "39");
    return true;
}

void loadSky(int type) {
    const bool sunny = type < kFirstMapType;
    // Types 0 and 1 get sun and clouds, type 7 and those from 11 up get clouds alone, and the rest
    // get neither.
    const bool cloudy = sunny || ((type == 7 || type >= 11) && TileMap::mapID != kCloudlessMap);
    Scenery::imgCloud = cloudy ? GameCanvas::loadImage("/bg/cl0.png") : nullptr;
    Scenery::imgSun = sunny ? GameCanvas::loadImage("/bg/sun0.png") : nullptr;
}

// Layers 2 and 3 both stand on layer 1. With gH 320 and heights 100, 60 and 40 for layers 0, 1 and
// 2, the tops are 220, 160 and 120, and the sky is 120 high.
void stackLayers() {
    if (has(0) && has(1) && has(2)) Scenery::gsskyHeight = GameScr::gH - heightOf(0) - heightOf(1) - heightOf(2);
    if (has(0)) Scenery::gsgreenField1Y = GameScr::gH - heightOf(0);
    if (has(1)) Scenery::gsgreenField2Y = Scenery::gsgreenField1Y - heightOf(1);
    if (has(2)) Scenery::gshouseY = Scenery::gsgreenField2Y - heightOf(2);
    if (has(3)) Scenery::gsmountainY = Scenery::gsgreenField2Y - heightOf(3);
}

void overlapLayers(int type) {
    const Overlap overlap = overlapOf(type);
    // A front edge at 220, a reach of 16 and a height of 60 put the top at 176. A missing layer
    // takes the front's own edge, so the next one back still has something to stand on.
    const auto behind = [](int front, int layer, int reach) {
        return has(layer) ? front + reach - heightOf(layer) : front;
    };
    Scenery::bgLayer0y = GameScr::gH - heightOf(0);
    Scenery::bgLayer1y = behind(Scenery::bgLayer0y, 1, overlap.layer1);
    Scenery::gsmountainY = behind(Scenery::bgLayer1y, 3, overlap.layer3);
    if (has(2)) Scenery::gshouseY = behind(Scenery::bgLayer1y, 2, overlap.layer2);
    Scenery::gsskyHeight = type == 2 ? GameCanvas::h : Scenery::gsmountainY;
}

// Keeps the horizon in the lowest third of the view.
void lowerHorizon(int type) {
    const int horizon = type < kFirstMapType ? Scenery::gsgreenField2Y : Scenery::bgLayer1y;
    // With gH 300 and the horizon at 150, everything moves down by 50; a horizon at 230 is already
    // low enough and gives 0. bgLayer0y is not moved, so the nearest layer keeps resting on the
    // bottom edge.
    const int push = std::max(2 * GameScr::gH / 3 - horizon, 0);
    if (type >= kFirstMapType && type <= 6) Scenery::bgLayer1y += push;
    for (int* y : {&Scenery::gsskyHeight, &Scenery::gsgreenField1Y, &Scenery::gsgreenField2Y, &Scenery::gshouseY,
                   &Scenery::gsmountainY}) {
        *y += push;
    }
}

// Needs the final gsskyHeight, hence its place after lowerHorizon. A view 300 wide with a sky of
// 120 puts the sun at (225, 40) and the clouds at (100, 52) and (200, 68).
void placeSky() {
    const int width = GameScr::gW, height = Scenery::gsskyHeight;
    Scenery::sunX = 3 * width / 4;
    Scenery::sunY = height / 3;
    Scenery::cloudX = {width / 3, 2 * width / 3};
    Scenery::cloudY = {height / 2 - 8, height / 2 + 8};
}

// Runs last because these values replace what the earlier passes worked out, including the push of
// lowerHorizon.
void pinLayers(int type) {
    if (type == 8) Scenery::bgLayer0y = Scenery::bgLayer1y = GameScr::gH / 2 - 50;
    if (type == 10) Scenery::gsmountainY = Scenery::gshouseY - heightOf(3);
    if (type >= 11) Scenery::gsmountainY = 0;
}

}  // namespace

bool CanvasScenery::loadBG(int typeBG) {
    typeBg = typeBG;
    if (!StaticObj::SKYCOLOR.has(typeBG)) return false;
    const bool onMap = typeBG >= kFirstMapType;
    // Speeds are shifts, so a larger one is slower: at camera x 160, speeds 1 to 4 move the layers
    // by 80, 40, 20 and 10. Types 5 and 10 move as one piece.
    if (onMap) bgSpeed = typeBG == 5 || typeBG == 10 ? Array<int>{1, 1, 1, 1} : Array<int>{1, 2, 3, 4};
    skyColor = StaticObj::SKYCOLOR[typeBG];
    // On failure the type and sky colour have already changed, but the positions are still those
    // of the previous background.
    if (!loadLayers(typeBG)) return false;

    loadSky(typeBG);
    stackLayers();
    if (onMap) overlapLayers(typeBG);
    lowerHorizon(typeBG);
    placeSky();
    pinLayers(typeBG);
    return true;
}

// Drops the entries in the image list; imgBG itself is not touched here.
void CanvasScenery::cleanImgBg() {
    for (const std::string& path : keybgLoginSelect) Image::listImgLoad.remove(path);
    keybgLoginSelect.removeAllElements();
}

void CanvasScenery::loadDust() {
    // On low graphics the array keeps the size it had, which is empty at first, so its slots
    // cannot be taken for granted.
    if (!GameCanvas::lowGraphic) dustState = {-1, -1};
}

bool CanvasScenery::isPaint(int x, int y) {
    // A figure whose feet are just below the view still shows its head.
    constexpr int kBelowView = 30;
    return Res::inRect(GameScr::cmx, GameScr::cmy, GameScr::gW, GameScr::gH + kBelowView, x, y);
}
