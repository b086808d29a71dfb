#pragma once

#include <cstdint>
#include <string>

#include "core/Array.h"
#include "core/Ref.h"
#include "platform/Color.h"

class Image;
class mFont;

class mSystem {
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

    static void println(const std::string& text);
    static void outloi(const std::string& text);
    static void outz(const std::string& /*text*/) {}
    static void reQuetURL(const std::string& url);

    static Array<Array<int>> new_M_Int(int rows, int columns) { return {rows, Array<int>(columns)}; }
    static Array<Array<std::string>> new_M_String(int rows, int columns) { return {rows, Array<std::string>(columns)}; }
    static Array<Bytes> new_M_Byte(int rows, int columns) { return {rows, Bytes(columns)}; }
    static Array<Array<Bytes>> new_M_Byte(int blocks, int rows, int columns) {
        return {blocks, new_M_Byte(rows, columns)};
    }
    // Every row becomes a zeroed one of that size, for any element type.
    template <class Number>
    static void setDataArr(Array<Array<Number>>& data, int length) {
        data.fill(Array<Number>(length));
    }
    template <class Number>
    static void setDataArr(Array<Array<Array<Number>>>& data, int length1, int length2) {
        data.fill({length1, Array<Number>(length2)});
    }

    // ASCII, with "?" for every other character.
    static Bytes convertToSbyte(const std::string& text);
    static void arraycopy(const Bytes& scr, int scrPos, Bytes& dest, int destPos, int lenght);
    // Inserts the run, unless `scr` is too short for it.
    static void arrayReplace(const Bytes& scr, int scrPos, Bytes& dest, int destPos, int lenght);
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
