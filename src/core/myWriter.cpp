/*
 * Builds a byte message in a growing buffer. Numbers and byte arrays reserve room through
 * checkLenght before they are appended at posWrite, and texts are written through those two paths.
 * Close empties the buffer, and that emptiness is what makes a later write throw.
 */
#include "core/myWriter.h"

#include <stdexcept>

#include "platform/Text.h"

namespace {

constexpr int kSpareRoom = 1024;

}  // namespace

void myWriter::checkLenght(int needed) {
    if (buffer.empty()) throw std::logic_error("write to a closed writer");
    if (posWrite + needed > capacity()) buffer.resize(capacity() + needed + kSpareRoom);
}

void myWriter::writeNumber(std::int64_t value, int width) {
    checkLenght(width);
    // The highest byte goes first: 0x1234 with a width of 2 gives 0x12, then 0x34.
    for (int i = width - 1; i >= 0; --i) writeSByteUncheck(static_cast<std::int8_t>(value >> (8 * i)));
}

void myWriter::write(const Bytes& data) {
    checkLenght(data.size());
    for (const std::int8_t byte : data) writeSByteUncheck(byte);
}

void myWriter::writeUTF(const std::string& text) {
    // The prefix counts bytes, not characters, and must fit a signed short.
    if (text.size() > INT16_MAX) throw std::length_error("a text of " + std::to_string(text.size()) + " bytes");
    writeShort(static_cast<int>(text.size()));
    write(std::vector<std::int8_t>(text.begin(), text.end()));
}

void myWriter::writeString(const std::string& text) {
    const std::u32string characters = Text::decode(text);
    writeShort(static_cast<int>(characters.size()));
    for (const char32_t character : characters) writeByte(static_cast<int>(character));
}

Bytes myWriter::getData() const {
    return std::vector<std::int8_t>(buffer.begin(), buffer.begin() + posWrite);
}

void myWriter::Close() {
    buffer = {};
    posWrite = 0;
}
