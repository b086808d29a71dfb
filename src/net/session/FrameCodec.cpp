/*
 * Turns requests into frames and received bytes back into messages. A frame is a command, a
 * big-endian length and a payload, scrambled once a key is known. Each direction has its own
 * position in the key, which moves with every scrambled byte, so both streams must be processed
 * whole and in order.
 */
#include "net/session/FrameCodec.h"

#include <stdexcept>
#include <utility>

#include "net/Cmd.h"

namespace {

constexpr int kCountedOverhead = 5;

// Once a key is known, incoming frames with these commands carry a four-byte length instead of
// two.
bool hasLongLength(int command) {
    return command == Cmd::LOGIN || command == Cmd::REQUEST_IMAGE;
}

}  // namespace

Bytes FrameCodec::encode(const Request& request) {
    const int size = request.payload.size();
    Bytes frame;
    // scramble() keeps the low eight bits, so a size of 300 goes out as 1 and 44.
    for (const int byte : {int{request.command}, size >> 8, size}) frame.push_back(scramble(byte, curW));
    for (const int byte : request.payload) frame.push_back(scramble(byte, curW));
    traffic_.sent += kCountedOverhead + size;
    return frame;
}

std::optional<Message> FrameCodec::decode(std::span<const std::int8_t>& input) {
    while (!input.empty()) {
        accept(scramble(input.front(), curR));
        input = input.subspan(1);
        if (!incoming_.isWhole()) continue;

        Frame frame = std::exchange(incoming_, Frame());
        traffic_.received += kCountedOverhead + frame.payload.size();
        Message message(*frame.command, std::move(frame.payload));
        if (message.command != kKeyCommand) return message;
        // Applied at once, so the bytes left in the same input are already read with the new key.
        getKey(message.reader());
    }
    return std::nullopt;
}

FrameCodec::Traffic FrameCodec::takeTraffic() {
    return std::exchange(traffic_, Traffic());
}

std::int8_t FrameCodec::scramble(int byte, std::size_t& cursor) const {
    if (hasKey()) {
        // XOR undoes itself, so one method serves both directions.
        byte ^= key[cursor];
        cursor = (cursor + 1) % key.size();
    }
    return static_cast<std::int8_t>(byte);
}

// The payload grows as it arrives, so a length alone reserves nothing.
void FrameCodec::accept(std::int8_t byte) {
    if (!incoming_.command) {
        incoming_.command = byte;
        incoming_.lengthBytesLeft = hasKey() && hasLongLength(byte) ? 4 : 2;
    } else if (incoming_.lengthBytesLeft > 0) {
        // The cast stops a negative byte from overwriting the higher bits: 1 and -56 give 256 +
        // 200 = 456.
        incoming_.length = incoming_.length << 8 | static_cast<std::uint8_t>(byte);
        --incoming_.lengthBytesLeft;
        if (incoming_.length > kMaxMessageSize) throw std::runtime_error("the frame is too long");
    } else {
        incoming_.payload.push_back(byte);
    }
}

void FrameCodec::getKey(myReader& reply) {
    const int count = reply.readByte();
    // Checked first, because the positions are later reduced modulo the key's size.
    if (count < 1) throw std::runtime_error("the key reply holds no key");

    key.assign(count, 0);
    std::int8_t running = 0;
    for (std::int8_t& byte : key) {
        // Each key byte is the XOR of all reply bytes so far: 5, 3, 6 become 5, 6, 0.
        running = static_cast<std::int8_t>(running ^ reply.readByte());
        byte = running;
    }
    // A later key carries on from the same positions, and may be shorter.
    curR %= key.size();
    curW %= key.size();
}
