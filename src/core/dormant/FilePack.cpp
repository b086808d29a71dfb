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

void FilePack::encode(Bytes& bytes) {
    std::size_t at = 0;
    for (std::int8_t& byte : bytes) byte = static_cast<std::int8_t>(byte ^ code[at++ % code.size()]);
}

FilePack::FilePack(const Bytes& pack) {
    myReader file(pack);
    nFile = file.readUnsignedByte();
    hSize = 1;
    int total = 0;
    for (int i = 0; i < nFile; ++i) {
        std::optional<Bytes> entryName = Util::readByteArray(file, file.readByte());
        if (!entryName || file.available() < 2) return;
        encode(*entryName);
        fname.push_back(textOf(*entryName));
        fpos.push_back(total);
        flen.push_back(file.readUnsignedShort());
        hSize += entryName->size() + 3;
        total += flen[i];
    }
    fullData.resize(std::min(total, file.available()));
    file.read(fullData);
    encode(fullData);
}

std::optional<Bytes> FilePack::loadFile(const std::string& fileName) const {
    const int i = static_cast<int>(std::find(fname.begin(), fname.end(), fileName) - fname.begin());
    if (!fname.has(i) || fpos[i] + flen[i] > fullData.size()) return {};
    const auto first = fullData.begin() + fpos[i];
    return std::vector<std::int8_t>(first, first + flen[i]);
}

std::optional<std::string> FilePack::loadFileString(const std::string& fileName) const {
    if (std::find(fname.begin(), fname.end(), fileName) == fname.end()) return {};
    const std::optional<Bytes> data = loadFile(fileName);
    if (!data) throw std::runtime_error("File '" + fileName + "' not found!");
    return textOf(*data);
}
