/*
 * Tests a mixed group of core helpers: reading a FilePack, sending a text message from another
 * thread, connecting an mSocket, formatted warnings, and copying and converting data. The pack
 * tests build their bytes by hand in samplePack(), with each name scrambled by itself but all
 * contents in a single run, and then read them back whole, cut short or with false lengths.
 */
#include <future>

#include <gmock/gmock.h>

#include "core/dormant/Common.h"
#include "core/dormant/FilePack.h"
#include "core/dormant/SMS.h"
#include "core/dormant/mSocket.h"
#include "core/mSystem.h"
#include "core/myWriter.h"
#include "platform/Files.h"
#include "support/HostFixture.h"
#include "support/LoopbackPeer.h"

namespace {

using DormantTest = HostFixture;

Bytes scrambled(const std::string& text) {
    Bytes bytes(std::vector<std::int8_t>(text.begin(), text.end()));
    FilePack::encode(bytes);
    return bytes;
}

Bytes samplePack() {
    myWriter out;
    out.writeByte(3);
    // The header is the count and, for each entry, the name's length, the name and a length of two
    // bytes: 1 + 3 * (1 + 1 + 2) = 13 bytes. The contents follow without gaps, 14 + 2 + 1 = 17
    // bytes, where é takes two. The second "a" would give "!", which shows whether the first one
    // wins.
    for (const auto& [name, length] : {std::pair{"a", 14}, {"b", 2}, {"a", 1}}) {
        out.writeByte(1);
        out.write(scrambled(name));
        out.writeShort(length);
    }
    out.write(scrambled("fourteen bytesé!"));
    return out.getData();
}

TEST_F(DormantTest, APackGivesTheFirstEntryOfAName) {
    const FilePack pack(samplePack());
    EXPECT_EQ(pack.hSize, 13);
    EXPECT_EQ(pack.loadFileString("a"), "fourteen bytes");
    EXPECT_EQ(pack.loadFileString("b"), "é");
    EXPECT_FALSE(pack.loadFile("c"));
    EXPECT_FALSE(FilePack(std::string("named")).loadFile("a"));
}

TEST_F(DormantTest, ACutOrLyingPackGivesOnlyWholeEntries) {
    Bytes bytes = samplePack();
    for (int size = bytes.size(); size >= 0; --size) {
        bytes.resize(size);
        const FilePack pack(bytes);
        // The contents of "b" end at byte 13 + 14 + 2 = 29. One byte less and the entry is no
        // longer whole, so it must not be given at all.
        EXPECT_EQ(pack.loadFile("b").has_value(), size >= 13 + 16) << size;
        // The count is the first byte, so it is known even when the entries behind it are cut off.
        // The tables keep that size.
        EXPECT_EQ(pack.nFile, size > 0 ? 3 : 0) << size;
        for (const int entries : {pack.fname.size(), pack.fpos.size(), pack.flen.size()}) {
            EXPECT_EQ(entries, pack.nFile) << size;
        }
    }
    // The count -1 is read as the unsigned byte 255, though only four bytes follow. The entries
    // that cannot be read must not be found under an empty name.
    const FilePack lying(Bytes{-1, -5, 1, 2, 3});
    EXPECT_EQ(lying.fname.size(), 255);
    EXPECT_FALSE(lying.loadFile(""));
    EXPECT_THAT([&] { lying.loadFileString("a"); }, testing::ThrowsMessage<std::runtime_error>("File 'a' not found!"));
}

TEST_F(DormantTest, ATextMessageOfAnotherThreadIsTakenByTheTick) {
    // The message is sent only when this thread calls SMS::update(), so the loop has to go on
    // until the future is ready. Calling get() at once could wait for ever.
    auto result = std::async(std::launch::async, [] { return SMS::send("hello", "123"); });
    while (result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) SMS::update();
    EXPECT_EQ(result.get(), 0);
    EXPECT_TRUE(logContains("Send SMS hello done in "));
}

TEST_F(DormantTest, ARefusedSocketFailsItsCreator) {
    EXPECT_ANY_THROW(mSocket("127.0.0.1", 1));
}

TEST_F(DormantTest, ASocketGivesUpOnAServerThatNeverTakesIt) {
    LoopbackPeer server;
    // With the queue full, the connection is neither taken nor refused, so the socket's own time
    // limit has to end the attempt.
    server.fillBacklog();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_ANY_THROW(mSocket("127.0.0.1", server.port()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
}

TEST_F(DormantTest, FormattedWarningsAndAssertions) {
    Common::Warning(true, "unseen");
    // Arguments are picked by number, whatever their order. {2} has none and stays in the text.
    Common::Warning(false, "{1} of {0} {2}", "ten", 3);
    EXPECT_EQ(logLines(), std::vector<std::string>{"3 of ten {2}"});
    EXPECT_THROW(Common::Assert(false), std::logic_error);
}

TEST_F(DormantTest, ArraysAndFilesConvert) {
    Bytes bytes{1, 2, 3, 4};
    // The ranges overlap. The result is 1, 1, 2, 3, where a plain forward copy would spread the
    // first 1 over everything.
    mSystem::arraycopy(bytes, 0, bytes, 1, 3);
    // Takes the 9 at index 1 and puts it in at index 2. The 2 and 3 move up, so the array grows to
    // five.
    mSystem::arrayReplace({8, 9}, 1, bytes, 2, 1);
    EXPECT_EQ(bytes, (Bytes{1, 1, 9, 2, 3}));

    const std::string from = Files::dataPath("from");
    const std::string to = Files::dataPath("to");
    Files::write(from, Bytes{-1, -2, -23, 0, 0x3D, -40, 0, -34});
    myWriter::convertString(from, to);
    const Files::Content converted = Files::read(to).value();
    EXPECT_EQ(std::string(converted.begin(), converted.end()), "é\U0001F600");
}

}  // namespace
