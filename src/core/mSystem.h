#pragma once

#include <cstdint>
#include <string>

#include "core/Array.h"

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
};
