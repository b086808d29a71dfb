#pragma once

#include <functional>
#include <string>

#include "core/Ref.h"
#include "graphics/mBitmap.h"

// Finds a picture by its path: a downloaded record first, then the pack. The canvas offers these as its own.
class ImageLoader {
public:
    // Null when there is no such picture. Nothing is cached: keep what you load.
    static Ref<mBitmap> loadImage(const std::string& path);
    // Hears of each path that neither holds, so that the pack can be checked against the game.
    static inline std::function<void(const std::string& path)> onMissing;

    static std::string cutPng(const std::string& path);

    static bool isRMS(const std::string& path);
    static bool CheckRMSloadImage(const std::string& path);
    static bool checkImageReource(const std::string& path);
    static Ref<mBitmap> loadImageRMS(const std::string& /*path*/) { return nullptr; }
    static void XoaToanBoRms();
};
