// One frame from the room server. What the decoder accepts must survive being written and read again.

#include <optional>

#include "fuzz/support/Isolation.h"
#include "fuzz/support/Script.h"
#include "platform/room/RoomCodec.h"

namespace {

using RoomCodec::kHeaderSize;

// Turns a refusal by the codec into an empty result. Other exceptions pass through and leave the
// target.
template <class Work>
auto unlessRefused(Work work) -> std::optional<decltype(work())> try {
    return work();
} catch (const RoomError&) {
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Input input(data, size);
    if (size >= kHeaderSize) {
        const auto announced = unlessRefused([&] { return RoomCodec::payloadSize(input.first<kHeaderSize>()); });
        // An empty optional compares less than a value, so a refused header passes.
        if (announced > RoomCodec::kMaxPayloadSize) reportFinding("a header asks for too much");
    }
    const auto frame = unlessRefused([&] { return RoomCodec::decode(input); });
    if (!frame) return 0;

    // The result is not needed; a body that cannot become JSON shows itself by throwing.
    toJson(frame->body);
    const Blob written = RoomCodec::encode(*frame);
    // Not wrapped like the first decode: the codec must accept what it wrote itself.
    const RoomFrame again = RoomCodec::decode(Input(written).subspan(kHeaderSize));
    if (RoomCodec::encode(again) != written) reportFinding("a frame changes on its way");
    return 0;
}
