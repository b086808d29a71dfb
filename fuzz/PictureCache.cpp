// The client drops and decodes its big pictures at every map change, which would be most of the fuzzer's time.
// The linker sends those calls here.

#include <string_view>
#include <unordered_map>

#include "platform/Texture.h"

using Picture = std::shared_ptr<Texture>;

Picture decode(std::span<const std::int8_t> bytes) asm("__real_" DECODE_PNG);
Picture decodeOnce(std::span<const std::int8_t> bytes) asm("__wrap_" DECODE_PNG);

Picture decodeOnce(std::span<const std::int8_t> bytes) {
    static std::unordered_map<std::size_t, Picture> known;
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Picture& picture = known[std::hash<std::string_view>{}(content)];
    if (!picture) picture = decode(bytes);
    return picture;
}
