/*
 * Reads a pack in one go when it is constructed: first the directory of names and lengths, then
 * the data of all entries as one block. Searches afterwards work on those arrays alone, walking
 * the directory in order and copying the entry's part out of the block. How far the directory was
 * read and how long the block became tell them whether the pack was cut.
 */
#include "core/dormant/FilePack.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/Util.h"
#include "core/myReader.h"
#include "platform/Text.h"

namespace {

constexpr std::array<std::int8_t, 13> code = {'K', 'o', 'v', 'a', 'l', 't', 'P', 'a', 'c', 'k', 'K', 'e', 'y'};

std::string textOf(const Bytes& bytes) {
    return Text::sanitize(std::string(bytes.begin(), bytes.end()));
}

}  // namespace

// XOR with the repeating key undoes itself when applied twice. Each call starts at the key's first
// byte, so the pieces must be cut exactly as they were when scrambled.
void FilePack::encode(Bytes& bytes) {
    std::size_t at = 0;
    for (std::int8_t& byte : bytes) byte = static_cast<std::int8_t>(byte ^ code[at++ % code.size()]);
}

FilePack::FilePack(const Bytes& pack) {
    myReader file(pack);
    nFile = file.readUnsignedByte();
    hSize = 1;
    // As many places as the pack announces, so that a loop to nFile holds even when the pack is cut.
    fname.resize(nFile);
    fpos.resize(nFile);
    flen.resize(nFile);
    int total = 0;
    for (int i = 0; i < nFile; ++i) {
        std::optional<Bytes> entryName = Util::readByteArray(file, file.readByte());
        // The two bytes of the data length must be there, since a longer read past the end throws.
        if (!entryName || file.available() < 2) return;
        encode(*entryName);
        fname[i] = textOf(*entryName);
        // Offsets count from the start of the data block: lengths 5, 7 and 3 give 0, 5 and 12.
        fpos[i] = total;
        flen[i] = file.readUnsignedShort();
        // One byte for the name's length and two for the data's, so a name of 4 bytes adds 7.
        hSize += entryName->size() + 3;
        total += flen[i];
        ++entriesRead;
    }
    // Sized to what is really there, because read pads with 0 and a cut block would otherwise look
    // complete to find.
    fullData.resize(std::min(total, file.available()));
    file.read(fullData);
    // The data is unscrambled as one run across all entries, so a single entry cannot be decoded
    // from its own start.
    encode(fullData);
}

std::optional<Bytes> FilePack::find(const std::string& fileName) const {
    for (int i = 0; i < nFile; ++i) {
        // Places from here on were never filled; their empty names must not be compared.
        if (i == entriesRead) throw std::runtime_error("the pack is cut short");
        if (fname[i] != fileName) continue;
        if (fpos[i] + flen[i] > fullData.size()) throw std::runtime_error("the pack is cut short");
        const auto first = fullData.begin() + fpos[i];
        return Bytes(std::vector<std::int8_t>(first, first + flen[i]));
    }
    return {};
}

std::optional<Bytes> FilePack::loadFile(const std::string& fileName) const {
    try {
        return find(fileName);
    } catch (const std::runtime_error&) {
        return {};
    }
}

std::optional<std::string> FilePack::loadFileString(const std::string& fileName) const {
    std::optional<Bytes> data;
    try {
        data = find(fileName);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("File '" + fileName + "' not found!");
    }
    if (!data) return {};
    return textOf(*data);
}
