/*
 * Walks through a range of picture ids, requests those absent from the record store, and then
 * opens the next screen. Both ways of starting, all sheets or a given list, end in begin(), which
 * resets the counters. Each update() then moves the bar, handles at most one picture and, once the
 * index reaches the count, records the end and hands over. Requests are paced by the shared
 * isOKNext flag or, failing that, by a timeout.
 */
#include "account/screens/DownloadImageScreen.h"

#include <algorithm>

#include "account/screens/CreatCharScr.h"
#include "account/screens/SelectCharScr.h"
#include "account/screens/XinChoScreen.h"
#include "app/GameCanvas.h"
#include "core/Rms.h"
#include "core/mSystem.h"
#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"
#include "net/Service.h"

namespace {

constexpr int kTicksBetweenHandOvers = 7;
// The values of the record that tells how the last download ended.
constexpr int kUnfinished = 0, kFinished = 1;

// Keeps a picture that is already there. One that is still null is tried again at the next call,
// and update() calls this every tick.
void loadIfMissing(Ref<mBitmap>& picture, const std::string& name) {
    if (!picture) picture = GameCanvas::loadImage("/GuiKovalt/loading/" + name + ".png");
}

bool isStored(int id) {
    return Rms::loadRMS(mSystem::getPathRMS(SmallImage::getPathImage(id) + std::to_string(id))).has_value();
}

}  // namespace

Ref<DownloadImageScreen> DownloadImageScreen::gI() {
    if (!instance) instance = makeRef<DownloadImageScreen>();
    instance->loadMissingImages();
    return instance;
}

void DownloadImageScreen::switchToMe() {
    switchToMe(kToSelection);
}

void DownloadImageScreen::switchToMe(int idScreenTo) {
    isTheoList = false;
    idTo = idScreenTo;
    begin();
}

void DownloadImageScreen::switchToMe(int idOffset, const Array<int>& listIdd) {
    isTheoList = true;
    idAdd = idOffset;
    listId = listIdd;
    begin();
}

void DownloadImageScreen::begin() {
    isDownLoadedSuccess = false;
    idNext = indexPhanTram = indexpaintload = 0;
    tScreen::switchToMe();
}

int DownloadImageScreen::imageCount() const {
    return isTheoList ? listId.size() : SmallImage::nBigImage;
}

void DownloadImageScreen::loadMissingImages() {
    loadIfMissing(imgBgLoading, "imgBgLoading");
    // The two files carry each other's name.
    loadIfMissing(frameLoading, "ongLoading");
    loadIfMissing(ongLoading, "frameLoading");
    // The first frame stands for the whole set: once it is there, the names of the others are no
    // longer built on each tick.
    if (imgFrameChaLoadingr[0]) return;
    for (int i = 0; i < kRunnerFrames; ++i) loadIfMissing(imgFrameChaLoadingr[i], "image-" + std::to_string(i + 1));
}

void DownloadImageScreen::update() {
    loadMissingImages();
    updateProgress();
    if (idNext < imageCount()) handleNextImage();
    // Tested after the picture is handled, so the last one and the end fall in the same tick. An
    // empty list ends at the first update.
    if (idNext >= imageCount() && !isDownLoadedSuccess) {
        isDownLoadedSuccess = true;
        Rms::saveRMSInt(SmallImage::keyOKDownloaded, kFinished);
    }
    // The hand-over is repeated on every seventh game tick for as long as this screen is updated.
    if (isDownLoadedSuccess && GameCanvas::gameTick % kTicksBetweenHandOvers == 0) showFollowUp();
}

void DownloadImageScreen::updateProgress() {
    const int barWidth = mGraphics::getImageWidth(frameLoading);
    // Fills the bar at the end, and also keeps a count of zero away from the division below.
    if (idNext >= imageCount()) {
        indexpaintload = barWidth;
        return;
    }
    // Multiplying first keeps the fraction: 25 of 100 pictures on a bar of 200 give 50 pixels.
    indexPhanTram = idNext * barWidth / imageCount();
    // Each tick covers half of the remaining way, rounded down. Towards 50 the bar goes 0, 25, 37,
    // 43, 46, 48, 49 and rests there until the target moves.
    indexpaintload = std::min(barWidth, indexpaintload + (indexPhanTram - indexpaintload) / 2);
}

void DownloadImageScreen::handleNextImage() {
    const int id = isTheoList ? listId[idNext] + idAdd : idNext;
    if (!isStored(id)) {
        const std::int64_t now = mSystem::currentTimeMillis();
        // Waits for the previous picture or for more than 15000 ms to pass. The index stays put
        // meanwhile, so the same id is looked at again next tick.
        if (!isOKNext && now - timeStart <= timeCoolDownNextImage) return;
        timeStart = now;
        Service::gI()->requestImage(id, 0);
        isOKNext = false;
        Rms::saveRMSInt(SmallImage::keyOKDownloaded, kUnfinished);
    }
    // Moves on for a stored picture and for one just requested; the wait for the latter comes
    // before the next request.
    ++idNext;
}

void DownloadImageScreen::showFollowUp() const {
    if (isTheoList) {
        XinChoScreen::gI()->switchToMe();
    } else if (idTo == kToCreation) {
        CreatCharScr::gI()->switchToMe();
    } else if (idTo == kToSelection) {
        SelectCharScr::gI()->switchToMe();
    }
}

void DownloadImageScreen::paint(mGraphics& g) {
    constexpr int kCenterY = GameCanvas::h * 7 / 8, kTrackColor = 0x3C3A39;
    const int barWidth = mGraphics::getImageWidth(frameLoading), barHeight = mGraphics::getImageHeight(frameLoading);
    const int barX = GameCanvas::hw - barWidth / 2, barY = kCenterY - barHeight / 2;

    g.setColor(0x000000);
    g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
    g.drawImage(imgBgLoading, GameCanvas::hw, GameCanvas::hh, StaticObj::VCENTER_HCENTER);
    g.setColor(kTrackColor);
    g.fillRect(barX, barY, barWidth, barHeight);
    // Shows just the left part of the picture, as wide as the progress, over the plain track.
    g.drawRegion(frameLoading, 0, 0, indexpaintload, barHeight, mGraphics::TRANS_NONE, barX, barY, StaticObj::TOP_LEFT);
    g.drawImage(ongLoading, GameCanvas::hw, kCenterY, StaticObj::VCENTER_HCENTER);
    // Each runner frame lasts two ticks, and the runner's centre follows the end of the filled
    // part.
    g.drawImage(imgFrameChaLoadingr[GameCanvas::gameTick / 2 % kRunnerFrames], barX + indexpaintload, kCenterY - 18,
                StaticObj::VCENTER_HCENTER);
    tScreen::paint(g);
}
