/*
 * Walks a byte buffer with one position that all reads share. Single bytes and the array reads go
 * through readSByte, which pads with 0 at the end, while readNumber indexes the buffer directly
 * and so fails there.
 */
#include "core/myReader.h"

#include <stdexcept>

#include "platform/Files.h"
#include "platform/Text.h"

namespace {

Bytes packaged(const std::string& name) {
    auto content = Files::readResource(name);
    if (!content) throw std::runtime_error("the pack has no " + name);
    return std::move(*content);
}

}  // namespace

myReader::myReader(const std::string& resourceName) : myReader(packaged(resourceName)) {}

std::int8_t myReader::readSByte() {
    if (!open_) throw std::logic_error("read from a closed reader");
    if (posRead < buffer.size()) return buffer[posRead++];
    // A failed longer read can leave the position past the end; this brings it back, so available
    // gives 0 again.
    posRead = buffer.size();
    return 0;
}

std::uint64_t myReader::readNumber(int width) {
    std::uint64_t value = 0;
    // The cast to unsigned stops a negative byte from filling the higher bits: 01 F4 gives 256 +
    // 244 = 500. The position advances before the index is checked, so it stays moved after a
    // throw.
    for (int i = 0; i < width; ++i) value = value << 8 | static_cast<std::uint8_t>(buffer[posRead++]);
    return value;
}

std::string myReader::readUTF() {
    Bytes text(readShort());
    // A text shorter than its announced length is filled up with zero bytes instead of failing.
    read(text);
    return Text::sanitize(std::string(text.begin(), text.end()));
}

int myReader::read() {
    // Asks first, since a padded 0 could not be told from a real one.
    return available() > 0 ? readUnsignedByte() : -1;
}

int myReader::read(Bytes& data) {
    read(data, 0, data.size());
    return data.size();
}

void myReader::read(Bytes& data, int offset, int length) {
    for (int i = 0; i < length; ++i) data[offset + i] = readSByte();
}

void myReader::readFully(Bytes& data) {
    if (data.size() <= available()) read(data);
}

void myReader::Close() {
    // The position stays where it was, but single-byte reads now throw instead of giving 0.
    buffer = {};
    open_ = false;
}
