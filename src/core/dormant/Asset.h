#pragma once

#include "core/DataInputStream.h"

// Both give null for a data file that the pack lacks.
struct MyStream {
    static auto readFile(const std::string& path) { return DataInputStream::getResourceAsStream(path); }
};

struct Asset {
    static auto open(const std::string& path) { return MyStream::readFile(path); }
};
