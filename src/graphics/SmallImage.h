#pragma once

#include <functional>
#include <string>

#include "core/Array.h"
#include "core/Ref.h"
#include "core/mHashtable.h"
#include "graphics/mBitmap.h"

class mGraphics;

// The atlas: icons and body parts by id, cut from a few big sheets. An unknown id draws nothing.
class SmallImage {
public:
    struct Entry {
        int sheet = 0, x = 0, y = 0, w = 0, h = 0;
    };

    static constexpr int nBigImage = 400;
    static constexpr int kMapObjectCount = 400;
    static constexpr int ID_ADD_MAPOJECT = 0, ID_ADD_AVATARNPC = 20000, ID_ADD_MOB = 0;
    static constexpr const char* keyOKDownloaded = "download_bigimg";
    static constexpr const char* pathBigImage = "x2/img/big_";
    static constexpr const char* pathObjectMap = "x2/mapobject/";
    static constexpr const char* pathAvataNPC = "x2/npc/";
    static constexpr const char* pathMob = "x2/mob/";

    static inline Array<Entry> smallImg;
    // Entry i is i.
    static inline Array<int> IdBigImage;
    static inline Array<Ref<mBitmap>> imgbig;
    // Pictures received one by one, or imgEmpty for an id known to have none.
    static inline mHashtable<int, Ref<mBitmap>> imgNew;
    static inline Ref<mBitmap> imgEmpty;
    // Pictures of map objects by image id: the scenery fills it, and a reset of the atlas empties it.
    static inline Array<Ref<mBitmap>> imgobj = Array<Ref<mBitmap>>(kMapObjectCount);
    // Asks the server for a picture; the application plugs the request in.
    static inline std::function<void(int id)> requestIcon;

    static void loadBigImage();
    static void readImage();
    static void init() { readImage(); }
    static Ref<mBitmap> createBigImage(int id);
    static void CleanImg();
    static void freeBig();

    // Lets each id that the index or the sheets lack be logged once more.
    static void forgetReported();
    // Logs, once, an id that the index or the sheets lack.
    static void drawSmallImage(mGraphics& g, int id, int x, int y, int transform, int anchor);
    // `opacity` runs from 0 to 255.
    static void drawSmallImageOpacity(mGraphics& g, int id, int x, int y, int transform, int anchor, int opacity);
    static void drawSmallImageScalse(mGraphics& g, int id, int x, int y, int transform, int anchor, int perScale);
    static void drawSmallImageIcon(mGraphics& g, int id, int x, int y, int transform, int anchor);

    // Requests the picture when it is not at hand.
    static bool isExitsImage(int id);
    // The record-name prefix of a downloadable picture.
    static std::string getPathImage(int id);
    // The index holds no size of its own beside the rectangle.
    static int getWith(int /*id*/) { return 0; }
    static int getHeight(int /*id*/) { return 0; }
};
