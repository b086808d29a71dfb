/*
 * Runs hand-written byte streams through FrameCodec and compares the decoded frames, or the bytes
 * encoded from a request, with exact values. The codec keeps its key and cursors between calls, so
 * each test makes its own codec, and the 0xE5 frame that brings the key goes first where keyed
 * behaviour is meant.
 */
#include "net/session/FrameCodec.h"

#include <gtest/gtest.h>

#include "support/SentMessages.h"

namespace {

using Frames = std::vector<Request>;

Frames decodeAll(FrameCodec& codec, const Bytes& wire) {
    Frames frames;
    std::span<const std::int8_t> input(wire.data(), wire.size());
    // The loop doesn't advance the span itself: decode must consume each frame it returns, or this
    // would not end.
    while (std::optional<Message> message = codec.decode(input)) {
        Bytes payload(message->reader().available());
        message->reader().read(payload);
        frames.push_back({message->command, payload});
    }
    return frames;
}

// A key of one zero byte leaves the stream readable.
const Bytes kPlainKey = bytes({0xE5, 0, 2, 1, 0});

TEST(FrameCodec, OnlyKeyedLoginAndImageFramesHaveLongLengths) {
    FrameCodec codec;
    EXPECT_EQ(decodeAll(codec, bytes({1, 0, 1, 7})), (Frames{{1, bytes({7})}}));
    decodeAll(codec, kPlainKey);
    // With a key set, commands 1 and 0xC8 (-56) carry four length bytes, while command 2 stays at
    // two.
    EXPECT_EQ(decodeAll(codec, bytes({1, 0, 0, 0, 1, 8, 0xC8, 0, 0, 0, 0, 2, 0, 1, 9})),
              (Frames{{1, bytes({8})}, {-56, {}}, {2, bytes({9})}}));
}

TEST(FrameCodec, ShortLengthsAreUnsigned) {
    FrameCodec codec;
    Bytes wire = bytes({2, 0x80, 0x01});
    wire.resize(3 + 0x8001);
    EXPECT_EQ(decodeAll(codec, wire).at(0).payload.size(), 0x8001);
    EXPECT_EQ(codec.encode({2, Bytes(0x8001)}), wire);
}

TEST(FrameCodec, RejectsImpossibleLengthsAndKeys) {
    const struct {
        const char* name;
        Bytes wire;
    } cases[] = {{"one above 16 MiB", bytes({1, 1, 0, 0, 1})},
                 {"negative length", bytes({0xC8, 0xFF, 0xFF, 0xFF, 0xFF})},
                 {"empty key", bytes({0xE5, 0, 1, 0})},
                 {"negative key count", bytes({0xE5, 0, 2, 0x80, 1})}};
    for (const auto& c : cases) {
        FrameCodec codec;
        decodeAll(codec, kPlainKey);
        EXPECT_ANY_THROW(decodeAll(codec, c.wire)) << c.name;
    }
    FrameCodec codec;
    decodeAll(codec, kPlainKey);
    EXPECT_NO_THROW(decodeAll(codec, bytes({1, 1, 0, 0, 0}))) << "exactly 16 MiB";
}

TEST(FrameCodec, AShorterSecondKeyWrapsBothCursors) {
    FrameCodec codec;
    // Seven key bytes, all cut off and so zero. The next reply leaves the read cursor at 6, the request the other at 3.
    decodeAll(codec, bytes({0xE5, 0, 1, 7}));
    codec.encode({9, {}});
    decodeAll(codec, bytes({0xE5, 0, 3, 2, 0x10, 0x30}));  // The key becomes 10 20.

    // Cursor 3 falls on index 1 of the two-byte key, so 09 00 00 is mixed with 20 10 20.
    EXPECT_EQ(codec.encode({9, {}}), bytes({0x29, 0x10, 0x20}));
    // The read cursor 6 falls on index 0, so 10 20 10 turns these bytes back into 05 00 00.
    EXPECT_EQ(decodeAll(codec, bytes({0x15, 0x20, 0x10})), (Frames{{5, {}}}));
}

}  // namespace
