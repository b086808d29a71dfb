/*
 * Appends big-endian fields to a packet's payload and takes them off the front of a request's,
 * where take() is the one bounds check.
 */
#include "standin/wire/Packet.h"

#include <stdexcept>

namespace standin {

Packet& Packet::text(const std::string& value) {
    i16(std::ssize(value));
    payload.insert(payload.end(), value.begin(), value.end());
    return *this;
}

Packet& Packet::raw(ByteView bytes) {
    payload.insert(payload.end(), bytes.begin(), bytes.end());
    return *this;
}

// Highest byte first: 258 in two bytes becomes 1, 2. Bits above the width are lost.
Packet& Packet::put(std::int64_t value, int size) {
    while (size-- > 0) payload.push_back(static_cast<std::uint8_t>(value >> (8 * size)));
    return *this;
}

std::string PacketReader::text() {
    // The length is read unsigned, so up to 65535.
    const ByteView bytes = take(number(2));
    return {bytes.begin(), bytes.end()};
}

std::uint32_t PacketReader::number(std::size_t size) {
    std::uint32_t value = 0;
    for (std::uint8_t byte : take(size)) value = value << 8 | byte;
    return value;
}

ByteView PacketReader::take(std::size_t size) {
    if (size > rest_.size()) throw std::runtime_error("a request ends early");
    const ByteView taken = rest_.first(size);
    rest_ = rest_.subspan(size);
    return taken;
}

}  // namespace standin
