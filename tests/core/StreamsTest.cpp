/*
 * Pins down the big-endian byte format shared by myWriter, myReader and DataInputStream, and what
 * each does at its limits. One byte table serves both the writing and the reading test, so the two
 * sides cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include "core/DataInputStream.h"
#include "core/Util.h"
#include "core/myReader.h"
#include "core/myWriter.h"

namespace {

// In order: short -2, int 1, long INT64_MIN + 2, bool true, then "é" as a two-byte length and its
// UTF-8 bytes.
const Bytes kEveryKind = {-1, -2, 0, 0, 0, 1, -128, 0, 0, 0, 0, 0, 0, 2, 1, 0, 2, -61, -87};

TEST(Streams, WriteBigEndian) {
    myWriter out;
    out.writeShort(-2);
    out.writeInt(1);
    out.writeLong(INT64_MIN + 2);
    out.writeBool(true);
    out.writeUTF("é");
    EXPECT_EQ(out.getData(), kEveryKind);
}

TEST(Streams, ReadBigEndian) {
    myReader in(kEveryKind);
    EXPECT_EQ(in.readShort(), -2);
    EXPECT_EQ(in.readInt(), 1);
    EXPECT_EQ(in.readLong(), INT64_MIN + 2);
    EXPECT_TRUE(in.readBool());
    EXPECT_EQ(in.readUTF(), "é");
}

TEST(Streams, AtTheEndBytesReadZeroAndLongerValuesFail) {
    myReader in(Bytes{1, 2, 3});
    in.readShort();
    // Only one byte is left for a two-byte value. Afterwards available() is -1, and single-byte
    // reads give 0 or -1 instead of throwing.
    EXPECT_ANY_THROW(in.readShort());
    EXPECT_EQ(in.available(), -1);
    EXPECT_EQ(in.readByte(), 0);
    EXPECT_EQ(in.read(), -1);

    EXPECT_FALSE(myReader(Bytes{-1}).readBool());
    // A length of 3 with two bytes left is padded with a zero; a byte that is invalid UTF-8
    // becomes U+FFFD; a negative length throws.
    EXPECT_EQ(myReader(Bytes{0, 3, 'a', 'b'}).readUTF(), std::string("ab\0", 3));
    EXPECT_EQ(myReader(Bytes{0, 2, -1, 'b'}).readUTF(), "\uFFFDb");
    EXPECT_ANY_THROW(myReader(Bytes{-128, 0, 1}).readUTF());
}

TEST(Streams, ReadFullyIsAllOrNothingWhileReadPads) {
    myReader in(Bytes{1, 2});
    Bytes data(3, 9);
    in.readFully(data);
    EXPECT_EQ(data, (Bytes{9, 9, 9}));
    // Still gets 1 and 2, so the refused readFully consumed nothing.
    in.read(data);
    EXPECT_EQ(data, (Bytes{1, 2, 0}));
}

TEST(Streams, WriterGrowsAndRefusesATextThatCannotBeReadBack) {
    myWriter out;
    // The length is a signed short, at most 32767. The refusal comes before anything is written,
    // even the length.
    EXPECT_ANY_THROW(out.writeUTF(std::string(32768, 'a')));
    EXPECT_TRUE(out.getData().empty());
    for (int i = 0; i < 2049; ++i) out.writeByte(i);
    // 2049 bytes are held with 1024 to spare.
    EXPECT_EQ(out.capacity(), 3073);
    EXPECT_EQ(out.getData()[2047], -1);
}

TEST(Streams, ALengthBeyondThePayloadGivesNothing) {
    myReader in(Bytes{1, 2, 3});
    // A refused length consumes nothing, as the reads below still start at the first byte.
    for (const int length : {-1, 4, INT32_MAX}) EXPECT_FALSE(Util::readByteArray(in, length)) << length;
    EXPECT_EQ(Util::readByteArray(in, 1), Bytes{1});
    EXPECT_EQ(Util::readByteArray(in), (Bytes{2, 3}));

    // This overload reads a two-byte count first: {0, 1, 7} gives {7}, while {0, 2, 7} promises
    // two bytes and has one.
    DataInputStream counted(Bytes{0, 1, 7, 0, 2, 7});
    EXPECT_EQ(Util::readByteArray(counted), Bytes{7});
    EXPECT_FALSE(Util::readByteArray(counted));
}

}  // namespace
