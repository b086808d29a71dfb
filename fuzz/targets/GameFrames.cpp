// The game server's byte stream. How it is cut into reads, which the first byte decides, must not change what it says.

#include <algorithm>
#include <stdexcept>

#include "fuzz/support/Isolation.h"
#include "net/session/FrameCodec.h"

namespace {

struct Outcome {
    std::vector<std::pair<int, Bytes>> messages;
    bool broken = false;
    // Shows the key that was left in force.
    Bytes nextRequest;

    bool operator==(const Outcome&) const = default;
};

Outcome decode(std::span<const std::int8_t> stream, std::size_t readSize) {
    FrameCodec codec;
    Outcome outcome;
    try {
        for (std::size_t at = 0; at < stream.size(); at += readSize) {
            auto read = stream.subspan(at, std::min(readSize, stream.size() - at));
            while (auto message = codec.decode(read)) {
                Bytes payload(message->reader().available());
                message->reader().read(payload);
                outcome.messages.emplace_back(message->command, std::move(payload));
                codec.encode({message->command, {}});
            }
        }
    } catch (const std::runtime_error&) {
        outcome.broken = true;
    }
    outcome.nextRequest = codec.encode({0, Bytes(INT8_MAX)});
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::span stream(reinterpret_cast<const std::int8_t*>(data) + 1, size - 1);
    if (decode(stream, data[0] + 1) != decode(stream, size)) reportFinding("the size of the reads matters");
    return 0;
}
