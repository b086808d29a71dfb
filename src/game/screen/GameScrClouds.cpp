// Three layers of clouds drift across the map, each at its own speed. They keep their places from map to map.

#include <array>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "core/CRes.h"
#include "game/GameScr.h"
#include "graphics/mGraphics.h"
#include "world/map/TileMap.h"

namespace {

constexpr int kHighestAfterWrap = 80, kPlacesPerCloud = 3;
// The slowest layer drifts first.
constexpr std::array<std::size_t, 3> kDriftOrder = {1, 2, 0};

struct CloudLayer {
    // The bottom left corner.
    struct Cloud {
        int x, y;
    };

    void layOut(const Ref<mBitmap>& cloudPicture) {
        picture = cloudPicture;
        clouds.clear();
        const int width = picture ? picture->getWidth() : 0;
        if (width == 0) return;
        pitch = width + (spaced ? GameCanvas::w % width : 0);
        const int count = GameCanvas::w / width + extra;
        // Heights are drawn for three times the places used: what is drawn next depends on it.
        for (int i = 0; i < kPlacesPerCloud * count; ++i) {
            const int bottom = CRes::random(GameCanvas::hh, GameCanvas::h);
            if (i < count) clouds.push_back({pitch * i, bottom});
        }
    }

    void drift() {
        for (Cloud& cloud : clouds) {
            cloud.x += speed;
            if (cloud.x > TileMap::pxw) cloud = {-pitch, CRes::random(kHighestAfterWrap, TileMap::pxh + GameCanvas::h)};
        }
    }

    void paint(mGraphics& g) const {
        for (const Cloud& cloud : clouds) g.drawImage(picture, cloud.x, cloud.y, mGraphics::LEFT | mGraphics::BOTTOM);
    }

    int speed = 0;
    // Clouds beyond those that fit side by side on the canvas.
    int extra = 0;
    // What the canvas has left over goes between the clouds.
    bool spaced = false;
    Ref<mBitmap> picture{};
    int pitch = 0;
    std::vector<Cloud> clouds{};
};

std::array<CloudLayer, 3> layers = {{{3, 1, true}, {1, 2, false}, {2, 2, false}}};

}  // namespace

void GameScr::loadCloudy() {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers[i].layOut(GameCanvas::loadImage("/bg/may" + std::to_string(i) + ".png"));
    }
}

void GameScr::updateCloudy() {
    for (const std::size_t layer : kDriftOrder) layers.at(layer).drift();
}

void GameScr::paintCloudy(mGraphics& g) {
    for (const CloudLayer& layer : layers) layer.paint(g);
}
