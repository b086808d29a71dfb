#pragma once

#include <cstdint>
#include <string>

#include "core/Array.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "core/dormant/SystemArrays.h"
#include "platform/Color.h"

class Image;
class mFont;

class mSystem : public SystemArrays {
public:
    static std::int64_t currentTimeMillis();
    static std::int64_t currentTimeMillis_() { return currentTimeMillis(); }
    static int currentHour();

    // In characters. A bad end gives the empty text; a start outside the text throws.
    static std::string substring(const std::string& scr, int startIndex, int vitri);
    static std::string substring(const std::string& scr, int vitri);

    static std::string getPathRMS(const std::string& path);

    // Pictures go with their last reference; this hands the freed memory back to the system.
    static void gcc();
    static void my_Gc() { gcc(); }
    static void freeData() { gcc(); }
    static void RecycleImageAndroid(const Ref<Image>& img) {
        if (img) gcc();
    }

    static void println(const std::string& text);
    static void outloi(const std::string& text);
    static void outz(const std::string& /*text*/) {}
    static void getServerLink(bool /*isTryGetIPFromWap*/) {}
    static void setRemoveImgData() {}
    static void reQuetURL(const std::string& url);

    static constexpr int abs(int i) { return Math::abs(i); }
    static int bezier(int p0, int p1, int p2, float t);

    static Color setColor(int rgb) { return Color::fromRgb(rgb); }
    // Null, leaving the two outputs alone, when the pack has no such picture.
    static Ref<Image> loadImageByPNG(const std::string& path, std::int64_t& timeRemove, bool& isLoadOK);
    // As PNG; empty for a freed picture.
    static Bytes getByteArray(const Image& img);
    static int getTotalColumOrRow(int wh);
    // Cuts a text to one line.
    static std::string CatChuoiDai(const std::string& text, const mFont& f, int wtext);
};
