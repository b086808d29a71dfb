#pragma once

#include <cstdint>

#include "app/tScreen.h"
#include "core/Array.h"
#include "graphics/mBitmap.h"

// Asks the game server for the pictures that the record store lacks, one at a time.
class DownloadImageScreen : public tScreen {
public:
    enum FollowUp { kToSelection = 0, kToCreation = 1 };

    // The picture requested last has arrived.
    static inline bool isOKNext = false;
    static inline bool isDownLoadedSuccess = false;

    // Made by the first gI(); a new game in the same process drops it.
    static inline Ref<DownloadImageScreen> instance;
    static Ref<DownloadImageScreen> gI();

    // All sprite sheets, then the selection screen or the follow-up named.
    void switchToMe() override;
    void switchToMe(int idScreenTo);
    // The listed pictures, each id raised by `idOffset`, then the map-entry wait screen.
    void switchToMe(int idOffset, const Array<int>& listIdd);

    void update() override;
    void paint(mGraphics& g) override;

    bool isTheoList = false;
    Array<int> listId;
    int idAdd = 0, idNext = 0, idTo = kToSelection;
    std::int64_t timeStart = 0, timeCoolDownNextImage = 15000;
    // The bar's target and shown length in pixels.
    int indexPhanTram = 0, indexpaintload = 0;

private:
    static constexpr int kRunnerFrames = 6;

    void begin();
    int imageCount() const;
    void loadMissingImages();
    void updateProgress();
    void handleNextImage();
    void showFollowUp() const;

    Ref<mBitmap> imgBgLoading, frameLoading, ongLoading;
    Array<Ref<mBitmap>> imgFrameChaLoadingr = Array<Ref<mBitmap>>(kRunnerFrames);
};
