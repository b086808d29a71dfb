/*
 * Draws map decorations and loads their pictures the first time one comes to be painted. Pictures
 * live in the array owned by SmallImage, to which imgobj is a reference, so a picture stored here
 * is seen there too.
 */
#include "world/scenery/BgItem.h"

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "graphics/SmallImage.h"

Array<Ref<mBitmap>>& BgItem::imgobj = SmallImage::imgobj;

namespace {

std::string pathOf(int id) {
    return "/mapobject/" + std::to_string(id + SmallImage::ID_ADD_MAPOJECT) + ".png";
}

Ref<mBitmap> pictureOf(int id) {
    if (!BgItem::imgobj.has(id)) return nullptr;
    if (BgItem::imgobj[id] || BgItem::imgPathLoad.containsKey(pathOf(id))) return BgItem::imgobj[id];
    return BgItem::createBgItem(id);
}

}  // namespace

Ref<mBitmap> BgItem::createBgItem(int id) {
    const std::string path = pathOf(id);
    imgPathLoad.put(path, true);
    Ref<mBitmap> picture = GameCanvas::loadImage(path);
    if (picture && imgobj.has(id)) imgobj[id] = picture;
    return picture;
}

// Both must be emptied together. If a path stayed marked as tried while its picture was gone,
// pictureOf would keep returning null and the decoration would stay invisible.
void BgItem::cleanImg() {
    imgPathLoad.clear();
    imgobj.fill(nullptr);
}

void BgItem::paint(mGraphics& g) const {
    const Ref<mBitmap> picture = pictureOf(idImage);
    if (!picture) return;
    const int w = picture->getWidth(), h = picture->getHeight();
    if (x + w < GameScr::cmx || x > GameScr::cmx + GameCanvas::w) return;
    if (y + h < GameScr::cmy || y > GameScr::cmy + GameCanvas::h) return;
    g.drawRegion(picture, 0, 0, w, h, trans, x + dx + transX, y + dy + transY, mGraphics::TOP | mGraphics::LEFT);
}
