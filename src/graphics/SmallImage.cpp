/*
 * Draws small pictures by id, each a rectangle cut from a big sheet or a separately received
 * picture. readImage fills the index of rectangles and loadBigImage makes the empty sheet slots;
 * both must have run before an id can be found. A draw call asks sourceOf for a bitmap and an
 * area, which loads the sheet on first use and keeps it in its slot. isExitsImage follows the same
 * route and calls requestIcon when neither source has the picture.
 */
#include "graphics/SmallImage.h"

#include <numeric>
#include <string>
#include <unordered_set>

#include "core/DataInputStream.h"
#include "core/mSystem.h"
#include "graphics/Image.h"
#include "graphics/ImageLoader.h"
#include "graphics/mGraphics.h"
#include "platform/Log.h"

namespace {

constexpr int kSheetCount = 31;

// Where a small image is drawn from; no bitmap when it cannot be drawn.
struct Source {
    Ref<mBitmap> bitmap;
    SmallImage::Entry area;
    bool isSeparate = false;
};

// The bounds are strict: on a sheet 256 wide, an x or w of 255 passes and 256 does not.
bool fits(const SmallImage::Entry& entry, const mBitmap& sheet) {
    return entry.x < sheet.getWidth() && entry.w < sheet.getWidth() && entry.y < sheet.getHeight() &&
           entry.h < sheet.getHeight();
}

Source sourceOf(int id) {
    // An id outside the index, or one whose sheet has no slot, gives a Source without a bitmap.
    // This test must come before the sheet slot is read.
    const SmallImage::Entry* entry = SmallImage::smallImg.find(id);
    if (!entry || !SmallImage::imgbig.has(entry->sheet)) return {};
    const Ref<mBitmap> sheet = SmallImage::imgbig[entry->sheet];
    if (!sheet) return {SmallImage::createBigImage(entry->sheet), *entry};
    if (fits(*entry, *sheet)) return {sheet, *entry};
    const Ref<mBitmap> separate = SmallImage::imgNew.get(id);
    // The separate picture is used whole, so the area starts at 0, 0 and takes its size from the
    // bitmap instead of the index.
    return {separate, {.w = Image::getWidth(separate), .h = Image::getHeight(separate)}, true};
}

// Why an id cannot be drawn at all, or nothing when it can.
std::string missingReason(int id) {
    const SmallImage::Entry* entry = SmallImage::smallImg.find(id);
    if (!entry) return "small image " + std::to_string(id) + " is not in the index";
    if (!SmallImage::imgbig.has(entry->sheet)) {
        return "small image " + std::to_string(id) + " lies on sheet " + std::to_string(entry->sheet) +
               ", which does not exist";
    }
    // A sheet that has a slot but whose picture fails to load gives no reason here, so
    // drawSmallImage logs nothing for it.
    return {};
}

std::unordered_set<int> reported;

// Once per id: the same parts are drawn on every frame.
void reportMissing(int id) {
    constexpr std::size_t kMaxRemembered = 1000;
    const std::string reason = missingReason(id);
    if (reason.empty()) return;
    // Bounds the memory: once 1000 ids are held, the next report empties the set first, so an id
    // already logged can be logged again.
    if (reported.size() == kMaxRemembered) reported.clear();
    if (reported.insert(id).second) Log::plain("  drawSmallImage: " + reason);
}

void draw(mGraphics& g, const Source& from, int x, int y, int transform, int anchor) {
    g.drawRegion(from.bitmap, from.area.x, from.area.y, from.area.w, from.area.h, transform, x, y, anchor);
}

}  // namespace

void SmallImage::loadBigImage() {
    // Makes slots 0 to 30 without loading a sheet; createBigImage fills each when it is needed.
    imgbig = Array<Ref<mBitmap>>(kSheetCount);
    mSystem::gcc();
    imgobj = Array<Ref<mBitmap>>(kMapObjectCount);
    // Serves as a marker: isExitsImage compares the reference itself, so the same object has to be
    // stored for an id without a picture.
    imgEmpty = makeRef<mBitmap>(Image::createImage(1, 1));
}

void SmallImage::readImage() {
    guarded("reading /file/tv_image", [] {
        DataInputStream in("/file/tv_image");
        smallImg = Array<Entry>(in.readShort());
        IdBigImage.resize(smallImg.size());
        std::iota(IdBigImage.begin(), IdBigImage.end(), 0);
        Log::plain("SUM IMAGE ---> smallImg " + std::to_string(smallImg.size()));
        for (Entry& entry : smallImg) {
            // Five shorts per entry, in the order of the fields. Braces guarantee that the reads
            // run from left to right; as plain function arguments they could run in another order.
            entry = {in.readShort(), in.readShort(), in.readShort(), in.readShort(), in.readShort()};
        }
    });
}

Ref<mBitmap> SmallImage::createBigImage(int id) {
    // A reference, so that the loaded sheet stays in the array. The id must have a slot, which the
    // callers here check beforehand.
    Ref<mBitmap>& slot = imgbig[id];
    if (slot) return slot;
    slot = ImageLoader::loadImage("/img/big_" + std::to_string(id) + ".png");
    // A missing sheet is asked for on every draw, which would flood the log.
    if (slot) Log::plain(std::to_string(id) + " createBigImage ----> " + std::to_string(smallImg.size()));
    return slot;
}

void SmallImage::CleanImg() {
    for (Ref<mBitmap>& sheet : imgbig) {
        // The slot is emptied before the bitmap is cleaned, so the next draw loads the sheet
        // again. The slots themselves remain, whereas after freeBig loadBigImage has to make them
        // anew.
        if (sheet) std::exchange(sheet, nullptr)->cleanImg();
    }
}

void SmallImage::freeBig() {
    imgbig.clear();
    mSystem::my_Gc();
}

void SmallImage::forgetReported() {
    reported.clear();
}

void SmallImage::drawSmallImage(mGraphics& g, int id, int x, int y, int transform, int anchor) {
    const Source from = sourceOf(id);
    if (!from.bitmap) reportMissing(id);
    draw(g, from, x, y, transform, anchor);
}

void SmallImage::drawSmallImageScalse(mGraphics& g, int id, int x, int y, int transform, int anchor, int /*perScale*/) {
    draw(g, sourceOf(id), x, y, transform, anchor);
}

void SmallImage::drawSmallImageOpacity(mGraphics& g, int id, int x, int y, int transform, int anchor, int opacity) {
    const Source from = sourceOf(id);
    g.drawRegionOpacity(from.bitmap, from.area.x, from.area.y, from.area.w, from.area.h, transform, x, y, anchor,
                        opacity);
}

void SmallImage::drawSmallImageIcon(mGraphics& g, int id, int x, int y, int transform, int anchor) {
    const Source from = sourceOf(id);
    if (from.isSeparate) {
        // Moves a separate picture right and down by half its size, rounded down: one of 25 by 30
        // moves by 12 and 15. Pictures from a sheet stay where they were asked for.
        x += from.area.w / 2;
        y += from.area.h / 2;
    }
    draw(g, from, x, y, transform, anchor);
}

bool SmallImage::isExitsImage(int id) {
    if (const Entry* entry = smallImg.find(id); entry && imgbig.has(entry->sheet)) {
        const Ref<mBitmap> sheet = createBigImage(entry->sheet);
        if (sheet && fits(*entry, *sheet)) return true;
    }
    const Ref<mBitmap> separate = imgNew.get(id);
    // An id marked with imgEmpty counts as absent and goes on to the request. Repeated calls
    // repeat the request, since nothing is remembered here.
    if (separate && separate != imgEmpty) return true;
    if (requestIcon) requestIcon(id);
    return false;
}

std::string SmallImage::getPathImage(int id) {
    // The first match decides: below 1000 a big sheet, 1000 to 19999 a map object, 20000 to 20999
    // an NPC, and from 21000 a mob.
    if (id < 1000) return pathBigImage;
    if (id < 20000) return pathObjectMap;
    return id < 21000 ? pathAvataNPC : pathMob;
}
