#include "fuzz/support/Script.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/room/RoomCodec.h"

namespace {

constexpr std::size_t kHeaderSize = 3, kMaxDataSize = 0xFFFF;

}  // namespace

Step stepOf(const RoomFrame& frame) {
    const Blob whole = RoomCodec::encode(frame);
    return {Step::Kind::RoomFrame, {whole.begin() + RoomCodec::kHeaderSize, whole.end()}};
}

Script parseScript(Input input) {
    Script script;
    while (input.size() >= kHeaderSize) {
        const std::size_t size = std::min<std::size_t>(input[1] << 8 | input[2], input.size() - kHeaderSize);
        const Input data = input.subspan(kHeaderSize, size);
        script.push_back({static_cast<Step::Kind>(input[0] % Step::kKinds), {data.begin(), data.end()}});
        input = input.subspan(kHeaderSize + size);
    }
    return script;
}

Blob serialise(const Script& script, std::size_t maxSize) {
    Blob blob;
    for (const Step& step : script) {
        const std::size_t size = step.data.size();
        if (size > kMaxDataSize || blob.size() + kHeaderSize + size > maxSize) continue;
        for (const std::size_t byte : {static_cast<std::size_t>(step.kind), size >> 8, size}) blob.push_back(byte);
        blob.insert(blob.end(), step.data.begin(), step.data.end());
    }
    return blob;
}

Script loadScript(const std::string& path) {
    const auto file = Files::read(path).value();
    return parseScript(Blob(file.begin(), file.end()));
}
