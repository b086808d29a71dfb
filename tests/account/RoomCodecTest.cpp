/*
 * Pins the room server's binary format down from both sides: the exact bytes of one frame, values
 * that survive a round trip with their type, and content that decode() or encode() must refuse
 * with a RoomError.
 */
#include "platform/room/RoomCodec.h"

#include <gtest/gtest.h>

namespace {

using Wire = std::vector<std::uint8_t>;

RoomFrame roundTrip(const RoomFrame& frame) {
    const Wire wire = RoomCodec::encode(frame);
    return RoomCodec::decode(std::span(wire).subspan(RoomCodec::kHeaderSize));
}

// The outermost object counts as level 1, so a depth of 2 gives 70, then one entry k holding an
// object, then the count 0 0 of that empty innermost object.
Wire nested(int depth) {
    Wire payload = {70};
    for (int level = 1; level < depth; ++level) payload.insert(payload.end(), {0, 1, 1, 'k', 8});
    payload.insert(payload.end(), {0, 0});
    return payload;
}

TEST(RoomCodec, WritesTheDocumentedBytes) {
    // The four-byte length 0x15 counts the 21 bytes after it, the header itself excluded.
    const Wire expected = {0, 0,   0, 0x15, 0x46, 0,   2,   3,   'c', 'm', 'd', 6, 0,
                           1, 'x', 6, 'p',  'a',  'r', 'a', 'm', 's', 8,   0,   0};
    EXPECT_EQ(RoomCodec::encode(RoomFrame::reply("x", {})), expected);
}

TEST(RoomCodec, KeepsEveryTypeAndConvertsNone) {
    RoomObject sent;
    sent.putBool("bool", true).putByte("byte", 200).putShort("short", -2).putInt("int", INT32_MIN);
    sent.putLong("long", -5'000'000'000).putText("text", "Đóng").putShorts("shorts", {1, -1});
    sent.putArray("array", {RoomObject(), RoomObject().putObject("inner", RoomObject().putInt("n", 3))});

    const RoomObject got = roundTrip(RoomFrame::reply("x", sent)).body.getObject("params");
    EXPECT_EQ(toJson(got), R"({"array":[{},{"inner":{"n":3}}],"bool":true,"byte":200,"int":-2147483648,)"
                           R"("long":-5000000000,"short":-2,"shorts":[1,-1],"text":"Đóng"})");
    EXPECT_EQ(got.getShort("short"), -2);
    // A short is not widened on reading: asking for it as an int fails just like asking for an
    // absent key.
    EXPECT_THROW(got.getInt("short"), RoomError);
    EXPECT_THROW(got.getInt("absent"), RoomError);
}

TEST(RoomCodec, RefusesMalformedPayloads) {
    Wire crowded = {70, 0, 1, 1, 'k', 9, 0xFF, 0xFF};
    // Full length for the 0xFFFF elements of two bytes it announces, so it is refused for their
    // number and not as cut short.
    crowded.resize(crowded.size() + 2 * 0xFFFF);
    const struct {
        const char* name;
        Wire payload;
    } cases[] = {
        {"cut in a number", {70, 0, 1, 1, 'k', 4, 0, 0}},
        {"cut in a text", {70, 0, 1, 1, 'k', 6, 0, 9, 'a'}},
        {"fewer entries than counted", {70, 0, 1}},
        {"unknown tag", {70, 0, 1, 1, 'k', 10, 0}},
        {"bytes left over", {70, 0, 0, 0}},
        {"too deep", nested(RoomCodec::kMaxDepth + 1)},
        {"too many values", crowded},
    };
    for (const auto& c : cases) EXPECT_THROW(RoomCodec::decode(c.payload), RoomError) << c.name;
    EXPECT_NO_THROW(RoomCodec::decode(nested(RoomCodec::kMaxDepth)));
}

TEST(RoomCodec, RefusesToWriteWhatItCouldNotRead) {
    // One more than the 65535 that a two-byte text length can hold.
    EXPECT_THROW(RoomCodec::encode(RoomFrame::hello(std::string(65536, 'a'))), RoomError);
}

}  // namespace
