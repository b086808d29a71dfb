#pragma once

#include <optional>
#include <string>

#include "core/Array.h"
#include "core/Ref.h"

class Image;

// Several small files in one, lightly scrambled: a count, each name with its data length, then all the data.
class FilePack {
public:
    static inline Ref<FilePack> instance;

    static void init(const std::string& path) { instance = makeRef<FilePack>(path); }
    static void reset() { instance = nullptr; }
    // Scrambles and unscrambles alike. It hides nothing from a reader of this file, and is not meant to.
    static void encode(Bytes& bytes);
    static int encode(int i) { return i; }
    // A pack holds no pictures.
    static Ref<Image> getImg(const std::string& /*path*/) { return nullptr; }
    static Ref<Image> loadImage(const std::string& /*fileName*/) { return nullptr; }

    // A cut pack keeps the entries that are whole; the places of the others stay empty.
    explicit FilePack(const Bytes& pack);
    // Has no entries.
    explicit FilePack(std::string packName) : name(std::move(packName)) {}

    // The first entry of that name. A search that runs into what a cut pack lacks gives nothing from loadFile
    // and throws from loadFileString.
    std::optional<Bytes> loadFile(const std::string& fileName) const;
    std::optional<std::string> loadFileString(const std::string& fileName) const;
    // The pack is read whole when it is made, so there is no stream to open or close.
    void open() {}
    void close() {}

    std::string name;
    Array<std::string> fname;
    Array<int> fpos, flen;
    Bytes fullData;
    int nFile = 0;
    int hSize = 0;

private:
    // Throws where the search reaches what a cut pack lacks.
    std::optional<Bytes> find(const std::string& fileName) const;

    int entriesRead = 0;
};
