/*
 * Keeps the cloud layers in one shared list: load() fills it, update() moves the clouds to the
 * right and sends those past the map back to the left, and paint() draws them. Before load() the
 * list is empty and the other two do nothing.
 */
#include "game/screen/Clouds.h"

#include <array>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "core/CRes.h"
#include "graphics/mGraphics.h"
#include "world/map/TileMap.h"

namespace Clouds {
namespace {

struct Style {
    int speed;
    // Clouds beyond those that fit side by side on the canvas.
    int extra;
    // What the canvas has left over goes between the clouds.
    bool spaced;
};

constexpr std::array<Style, 3> kStyles = {{{3, 1, true}, {1, 2, false}, {2, 2, false}}};
constexpr int kHighestAfterWrap = 80;

struct Layer {
    // The bottom left corner.
    struct Cloud {
        int x, y;
    };

    Ref<mBitmap> picture;
    int speed = 0, pitch = 0;
    std::vector<Cloud> clouds;
};

std::vector<Layer> layers;

Layer layOut(const Ref<mBitmap>& picture, const Style& style) {
    const int width = picture->getWidth();
    Layer layer{picture, style.speed, width + (style.spaced ? GameCanvas::w % width : 0), {}};
    // On a canvas 320 wide, a spaced picture of 100 has pitch 100 + 20 = 120, and 3 + 1 clouds
    // start at 0, 120, 240 and 360.
    for (int i = 0; i < GameCanvas::w / width + style.extra; ++i) {
        layer.clouds.push_back({layer.pitch * i, CRes::random(GameCanvas::hh, GameCanvas::h)});
    }
    return layer;
}

}  // namespace

void load() {
    layers.clear();
    for (std::size_t i = 0; i < kStyles.size(); ++i) {
        const Ref<mBitmap> picture = GameCanvas::loadImage("/bg/may" + std::to_string(i) + ".png");
        // layOut divides by the width, so a picture without one must not reach it.
        if (picture && picture->getWidth() > 0) layers.push_back(layOut(picture, kStyles[i]));
    }
}

void update() {
    for (Layer& layer : layers) {
        for (Layer::Cloud& cloud : layer.clouds) {
            cloud.x += layer.speed;
            if (cloud.x <= TileMap::pxw) continue;
            // The pitch is at least the picture's width, so the cloud returns wholly outside the
            // left edge.
            cloud = {-layer.pitch, CRes::random(kHighestAfterWrap, TileMap::pxh + GameCanvas::h)};
        }
    }
}

void paint(mGraphics& g) {
    for (const Layer& layer : layers) {
        for (const Layer::Cloud& cloud : layer.clouds) {
            g.drawImage(layer.picture, cloud.x, cloud.y, mGraphics::LEFT | mGraphics::BOTTOM);
        }
    }
}

}  // namespace Clouds
