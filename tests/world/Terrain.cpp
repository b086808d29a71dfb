#include "Terrain.h"

#include "graphics/Image.h"
#include "graphics/SmallImage.h"
#include "world/data/EffectCharPaint.h"
#include "world/effect/Effect2.h"
#include "world/effect/MainEffect.h"
#include "world/item/ItemMap.h"

namespace {

constexpr int kZoom = mGraphics::zoomLevel;
constexpr int kImageCount = 64, kFirstImageColour = 0x801000;

void useSquareAtlas(int side) {
    const int width = kImageCount * side * kZoom, height = 2 * side * kZoom;
    Array<int> pixels;
    for (int i = 0; i < width * height; ++i) pixels.push_back(kFirstImageColour + i % width / (side * kZoom));
    SmallImage::imgbig = {makeRef<mBitmap>(Image::createRGBImage(pixels, width, height, false))};
    SmallImage::smallImg.clear();
    for (int id = 0; id < kImageCount; ++id) SmallImage::smallImg.push_back({0, id * side, 0, side, side});
}

template <class List>
void updateAll(const List& list) {
    for (const auto& entry : list) entry->update();
}

}  // namespace

void Terrain::SetUp() {
    GameFixture::SetUp();
    TileMap::loadMapData(Bytes(2 + kTileCount), {});
    TileMap::loadMap(1);
    lay(TileMap::T_TOP, {0, kFloor}, {TileMap::pxw - 1, kFloor});
    useSquareAtlas(kSquare);
    GameScr::efs = Array<Ref<EffectCharPaint>>(64);

    GameScr::loadCamera(true, -1, -1);
    GameScr::cmx = GameScr::cmy = GameCanvas::gameTick = 0;
    GameScr::updateTileWindow();
    me = Char::myChar();
    me->cx = me->cxSend = kStartX;
    me->cy = me->cySend = kFloor;
    me->cHP = 100;
    GameScr::vCharInMap.addElement(me);
    SentMessages::take();
}

void Terrain::lay(int flags, Spot from, Spot to) {
    for (int y = from.second; y <= to.second; y += TileMap::size) {
        for (int x = from.first; x <= to.first; x += TileMap::size) {
            TileMap::killTileTypeAt(x, y, ~0);
            TileMap::setTileTypeAtPixel(x, y, flags);
        }
    }
}

void Terrain::step(int ticks) {
    for (; ticks > 0; --ticks) {
        ++GameCanvas::gameTick;
        updateAll(GameScr::vCharInMap);
        updateAll(GameScr::vMob);
        updateAll(GameScr::vItemMap);
        updateAll(Effect2::vEffect2);
        updateAll(GameScr::veffClient);
    }
}

int Terrain::stepUntil(const std::function<bool()>& condition, int limit) {
    for (int ticks = 0; ticks <= limit; ++ticks, step()) {
        if (condition()) return ticks;
    }
    return -1;
}

Ref<Char> Terrain::addPlayer(int x, int y, int id) {
    auto player = makeRef<Char>();
    player->charID = id;
    player->cHP = 100;
    player->moveMainChar(x, y);
    GameScr::vCharInMap.addElement(player);
    return player;
}

Ref<Mob> Terrain::addMonster(int x, int y, int kind) {
    auto mob = makeRef<Mob>(GameScr::vMob.size(), 100, 1, 100, x, y, 0, 0, 0, 0, kind);
    GameScr::vMob.addElement(mob);
    return mob;
}

void Terrain::setEffect(int id, int frames, int firstImage, int dx, int dy) {
    GameScr::efs[id] = makeRef<EffectCharPaint>();
    for (int i = 0; i < frames; ++i) GameScr::efs[id]->arrEfInfo.push_back({firstImage + i, dx, dy});
}

mGraphics& Terrain::blank() {
    graphics_.reset();
    graphics_.setColor(0);
    graphics_.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
    return graphics_;
}

Ref<mBitmap> Terrain::picture(int rgb, int w, int h) {
    return makeRef<mBitmap>(Image::createRGBImage(Array<int>(w * h * kZoom * kZoom, rgb), w * kZoom, h * kZoom, false));
}

std::optional<Terrain::Spot> Terrain::findColour(int rgb) {
    for (int y = 0; y < GameCanvas::h; ++y) {
        for (int x = 0; x < GameCanvas::w; ++x) {
            if (pixel(x * kZoom, y * kZoom) == rgb) return Spot{x, y};
        }
    }
    return std::nullopt;
}

std::optional<Terrain::Spot> Terrain::findImage(int id) {
    return findColour(kFirstImageColour + id);
}
