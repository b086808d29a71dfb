#include "app/GameCanvas.h"
#include "core/Res.h"
#include "core/Rms.h"
#include "core/mSystem.h"
#include "game/GameScr.h"
#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"
#include "net/Service.h"
#include "world/map/GroundShadow.h"
#include "world/monster/Mob.h"

namespace {

constexpr int kCachedFrames = 7, kDrawnFrames = 4;
constexpr int kMonsterImageRequest = 1;

// Downloaded frames have an underscore before their number.
std::string frameName(int set, int index, bool downloaded) {
    return std::to_string(set) + (downloaded ? "/_" : "/") + std::to_string(index + 1);
}

Ref<mBitmap> loadFrame(int set, int index, bool downloaded) {
    return GameCanvas::loadImage("/mob/" + frameName(set, index, downloaded) + ".png");
}

// The image handler files a set under the folder of its id's range, which is the monster folder only from 21000 on.
Ref<mBitmap> loadStoredFrame(int set, int index) {
    const std::string prefix = SmallImage::getPathImage(set);
    return GameCanvas::loadImage(prefix.substr(prefix.find('/')) + frameName(set, index, true) + ".png");
}

void requestSet(int set, int missingFrame) {
    if (Mob::imgMob.containsKey(set)) return;
    if (Rms::loadRMS(mSystem::getPathRMS(SmallImage::getPathImage(set) + frameName(set, missingFrame, true)))) return;
    Mob::imgMob.put(set, true);
    Service::gI()->requestImage(set, kMonsterImageRequest);
}

}  // namespace

Ref<MobTemplate> Mob::templateOf(int id) {
    if (Ref<MobTemplate> known = arrMobTemplate.get(id)) return known;
    auto kind = makeRef<MobTemplate>();
    for (int i = 0; i < kind->imgs.size(); ++i) kind->imgs[i] = loadFrame(id, i, false);
    arrMobTemplate.put(id, kind);
    return kind;
}

Ref<mBitmap> Mob::createImage(int id, int sub) {
    Array<Ref<mBitmap>> cached = imgMobTem.get(id);
    cached.resize(kCachedFrames);
    if (!cached.has(sub)) return nullptr;

    Ref<mBitmap>& image = cached[sub];
    if (!image) image = loadFrame(SmallImage::ID_ADD_MOB + id, sub, true);
    if (!image) image = loadFrame(id, sub, false);
    if (!image) image = loadStoredFrame(SmallImage::ID_ADD_MOB + id, sub);
    if (image) {
        imgMobTem.put(id, cached);
    } else {
        requestSet(SmallImage::ID_ADD_MOB + id, sub);
    }
    return image;
}

// A frame that a template still shows lives on there.
void Mob::cleanImg() {
    imgMobTem.clear();
}

void Mob::findMissingImages() {
    const Ref<MobTemplate> kind = templateOf(idloadimage);
    Array<Ref<mBitmap>>& images = kind->imgs;
    if (images[GameCanvas::gameTick / 2 % kCachedFrames]) return;
    indexRequestImg = (indexRequestImg + 1) % 1000;
    if (indexRequestImg % 4 != 0) return;

    for (int i = 0; i < images.size(); ++i) {
        // The dummy has two poses, each standing in for the frames after it.
        const int source = idloadimage != type_MOCNHAN ? i : i < 3 ? 0 : 3;
        if (!images[i]) images[i] = source == i ? createImage(idloadimage, i) : images[source];
    }
}

// The last frame gives the size, by which names, hits and shots are placed.
void Mob::measure() {
    const Ref<MobTemplate> kind = templateOf(idloadimage);
    for (const Ref<mBitmap>& image : kind->imgs) {
        if (!image) continue;
        w = image->getWidth();
        h = image->getHeight();
    }
}

void Mob::paint(mGraphics& g) const {
    if (status == MA_INHELL) return;
    GroundShadow{x, x, ybong}.paint(g, -2);
    if (!Res::inRect(GameScr::cmx, GameScr::cmy, GameCanvas::w, GameCanvas::h, x, y)) return;

    const Ref<mBitmap> image = templateOf(idloadimage)->imgs[GameCanvas::gameTick / 3 % kDrawnFrames];
    if (!image) return;
    g.drawTransformed(image, dir > 0 ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE, x, y,
                      StaticObj::VCENTER_HCENTER);
}
