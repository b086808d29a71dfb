// Array and text conveniences of mSystem and myWriter that the game does not use.

#include <algorithm>
#include <stdexcept>

#include "core/mSystem.h"
#include "core/myWriter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace {

// Returns a copy of the run, so callers may change the source array afterwards, even when it is
// also their target.
std::vector<std::int8_t> runOf(const Bytes& bytes, int start, int length) {
    // Comparing with the room that is left avoids an overflow of start + length. With 10 bytes,
    // start 4 and length 7 fail because 7 > 6; a start of 12 fails even for length 0, as the room
    // is -2.
    if (start < 0 || length < 0 || length > bytes.size() - start)
        throwBadIndex(std::int64_t{start} + length, bytes.size());
    return {bytes.begin() + start, bytes.begin() + start + length};
}

// Takes the bytes as little-endian unless they begin with FE FF. An odd last byte is dropped.
std::u32string decodeUtf16(const Files::Content& bytes) {
    constexpr char32_t kMark = 0xFEFF, kHigh = 0xD800, kLow = 0xDC00, kHalfMask = 0xFC00, kReplacement = 0xFFFD;
    const bool bigEndian = bytes.size() >= 2 && bytes[0] == -2 && bytes[1] == -1;
    std::u32string text;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const char32_t first = static_cast<std::uint8_t>(bytes[at]);
        const char32_t second = static_cast<std::uint8_t>(bytes[at + 1]);
        const char32_t unit = bigEndian ? first << 8 | second : second << 8 | first;
        // A low half joins the high half just before it: D83D then DE00 gives 0x10000 + 0xF400 +
        // 0x200 = 0x1F600.
        if ((unit & kHalfMask) == kLow && !text.empty() && text.back() >= kHigh && text.back() < kLow) {
            text.back() = 0x10000 + ((text.back() - kHigh) << 10) + (unit - kLow);
        } else if (at > 0 || unit != kMark) {
            text += unit;
        }
    }
    // Joined pairs are 0x10000 or more, so what is still in this range is a half without its
    // partner.
    std::replace_if(
        text.begin(), text.end(), [](char32_t c) { return c >= kHigh && c <= 0xDFFF; }, kReplacement);
    return text;
}

}  // namespace

Bytes SystemArrays::convertToSbyte(const std::string& text) {
    Bytes ascii;
    for (const char32_t c : Text::decode(text)) ascii.push_back(static_cast<std::int8_t>(c > 127 ? '?' : c));
    return ascii;
}

void SystemArrays::arraycopy(const Bytes& scr, int scrPos, Bytes& dest, int destPos, int lenght) {
    // Called for its bounds check alone. Both runs are checked before the first byte is written,
    // so a bad range leaves dest as it was.
    runOf(dest, destPos, lenght);
    // The loop walks a copy of the source run, so scr and dest may be the same array with
    // overlapping runs.
    for (const std::int8_t byte : runOf(scr, scrPos, lenght)) dest[destPos++] = byte;
}

void SystemArrays::arrayReplace(const Bytes& scr, int scrPos, Bytes& dest, int destPos, int lenght) {
    if (lenght > scr.size() - scrPos) return;
    Bytes joined = runOf(dest, 0, destPos);
    // Nothing is overwritten and dest grows by lenght: 8 9 put at position 2 of 1 2 3 4 gives 1 2
    // 8 9 3 4.
    for (const auto& run : {runOf(scr, scrPos, lenght), runOf(dest, destPos, dest.size() - destPos)}) {
        for (const std::int8_t byte : run) joined.push_back(byte);
    }
    dest = joined;
}

// A quadratic curve from p0 at t = 0 to p2 at t = 1, pulled towards p1 and truncated to an
// integer: 0, 100, 0 at t = 0.5 gives 50.
int mSystem::bezier(int p0, int p1, int p2, float t) {
    const float rest = 1 - t;
    return static_cast<int>(rest * rest * static_cast<float>(p0) + 2 * rest * t * static_cast<float>(p1) +
                            t * t * static_cast<float>(p2));
}

void myWriter::convertString(const std::string& fromFile, const std::string& toFile) {
    const auto source = Files::read(fromFile);
    if (!source) throw std::runtime_error("cannot read " + fromFile);
    const std::string text = Text::encode(decodeUtf16(*source));
    Files::write(toFile, Files::Content(text.begin(), text.end()));
    Log::plain(toFile);
}
