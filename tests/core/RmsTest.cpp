/*
 * Exercises a key-value store that keeps one file per key, holding raw bytes, small numbers or
 * texts with a length prefix. The first tests cover formats and refused keys, the middle ones make
 * writes fail or meet unusual files by way of process limits and a forked child, and the last ones
 * hand records between threads. Saves and loads from another thread complete only while the main
 * thread calls Rms::update().
 */
#include "core/Rms.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <future>

#include "platform/Files.h"
#include "support/HostFixture.h"

namespace fs = std::filesystem;

namespace {

using RmsTest = HostFixture;

TEST_F(RmsTest, KeepsBytesNumbersAndTexts) {
    EXPECT_FALSE(Rms::loadRMS("none"));
    EXPECT_EQ(Rms::loadRMSInt("none"), -1);

    Rms::saveRMS("empty", {});
    Rms::saveRMSInt("number", 300);
    Rms::saveRMSString("text", "é");
    EXPECT_EQ(Rms::loadRMS("empty"), Bytes());
    // A number is kept as one byte, so 300 comes back as 300 - 256 = 44.
    EXPECT_EQ(Rms::loadRMSInt("number"), 44);
    EXPECT_EQ(Rms::loadRMSString("text"), "é");
    // Two bytes of big-endian length, then UTF-8: "é" is C3 A9, which reads as -61, -87 in signed
    // bytes.
    EXPECT_EQ(Files::read(Files::dataPath("data/text")), (Files::Content{0, 2, -61, -87}));
}

TEST_F(RmsTest, RefusesAKeyThatIsNoFileName) {
    Files::write(Files::dataPath("outside"), Bytes{1});
    // The explicit length 3 keeps the NUL inside the last key; built from a plain literal it would
    // shrink to "a".
    for (const std::string& key : std::vector<std::string>{"", ".", "..", "../outside", std::string("a\0b", 3)}) {
        EXPECT_ANY_THROW(Rms::saveRMS(key, {2})) << key;
        EXPECT_FALSE(Rms::loadRMS(key)) << key;
    }
    EXPECT_EQ(Files::read(Files::dataPath("outside")), Files::Content{1});
}

TEST_F(RmsTest, SealsThePassword) {
    const std::string password = "correct horse";
    Rms::saveRMSString("pass", password);
    Bytes record = *Rms::loadRMS("pass");
    EXPECT_EQ(std::search(record.begin(), record.end(), password.begin(), password.end()), record.end());
    EXPECT_EQ(Rms::loadRMSString("pass"), password);
    EXPECT_EQ(fs::status(Files::dataPath("record.key")).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    record[record.size() - 1] ^= 1;
    Rms::saveRMS("pass", record);
    EXPECT_FALSE(Rms::loadRMSString("pass"));

    // A password record that was never sealed, just length and text, still loads.
    Rms::saveRMS("pass", {0, 3, 'o', 'l', 'd'});
    EXPECT_EQ(Rms::loadRMSString("pass"), "old");
}

TEST_F(RmsTest, AFullDiskOrACorruptRecordCostsALogLine) {
    Rms::saveRMSString("acc", "first");
    // Without this the signal's default action would end the process; ignored, the oversized write
    // merely returns an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // "second" needs 2 + 6 = 8 bytes, so 4 cuts it short. The hard limit keeps its old value so
    // that the soft one can be raised again afterwards.
    const rlimit tiny{4, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    Rms::saveRMSString("acc", "second");
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(takeFailures().size(), 1U);
    EXPECT_EQ(Rms::loadRMSString("acc"), "first");
    // The failed save must leave no partial file beside the old record.
    EXPECT_EQ(Files::list(Rms::GetiPhoneDocumentsPath()), std::vector<std::string>{"acc"});

    // One byte cannot hold the two-byte length, so the text counts as corrupt and one failure is
    // logged.
    Rms::saveRMS("acc", {-1});
    EXPECT_FALSE(Rms::loadRMSString("acc"));
    EXPECT_EQ(takeFailures().size(), 1U);
}

TEST_F(RmsTest, AHugeRecordOrOneThatIsNoFileReadsAsMissing) {
    constexpr std::uintmax_t kLargest = 64 << 20;
    Rms::saveRMS("largest", {});
    const std::string folder = Rms::GetiPhoneDocumentsPath();
    fs::resize_file(folder + "/largest", kLargest);
    Rms::saveRMS("huge", {});
    fs::resize_file(folder + "/huge", kLargest + 1);
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here.
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);

    EXPECT_EQ(Rms::loadRMS("largest").value_or(Bytes()).size(), kLargest);
    for (const char* key : {"huge", "pipe"}) {
        EXPECT_FALSE(Rms::loadRMS(key)) << key;
        EXPECT_EQ(Rms::loadRMSInt(key), -1) << key;
    }
}

TEST_F(RmsTest, AWriterKilledHalfwayLeavesTheOldRecord) {
    Rms::saveRMS("big", Bytes(1000, 1));
    const pid_t writer = fork();
    if (writer == 0) {
        const rlimit half{500, 500};
        setrlimit(RLIMIT_FSIZE, &half);
        // Writing past 500 of the 1000 bytes raises SIGXFSZ, and the handler turns that into a
        // kill no cleanup code can catch.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Rms::saveRMS("big", Bytes(1000, 2));
        _exit(0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    // A child that reached _exit(0) was never interrupted, and the check below would then prove
    // nothing.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Rms::loadRMS("big"), Bytes(1000, 1));
}

TEST_F(RmsTest, SelectiveDeletionKeepsTheDeviceRecords) {
    for (const char* key : {"isQty", "acc"}) Rms::saveRMSInt(key, 1);
    Rms::deleteRecordCompareToName();
    EXPECT_EQ(Files::list(Rms::GetiPhoneDocumentsPath()), std::vector<std::string>{"isQty"});
}

using HandOffTest = HostFixture;

TEST_F(HandOffTest, TheMainThreadServesAnotherThreadsRecords) {
    auto loaded = std::async(std::launch::async, [] {
        Rms::saveRMSInt("shared", 7);
        return Rms::loadRMSInt("shared");
    });
    while (loaded.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) Rms::update();
    EXPECT_EQ(loaded.get(), 7);
}

TEST_F(HandOffTest, ALateSaveStaysPostedAndTheNextIsRefused) {
    // get() blocks the main thread, so nobody calls update() while the worker waits. The first
    // save gives up waiting but stays posted, which makes the second one find the place taken.
    std::async(std::launch::async, [] {
        Rms::saveRMSInt("late", 1);
        Rms::saveRMSInt("refused", 1);
    }).get();
    EXPECT_TRUE(logContains("TOO LONG TO SAVE RMS late"));
    EXPECT_TRUE(logContains("Cannot save RMS refused because current is saving late"));
    Rms::update();
    EXPECT_EQ(Files::list(Rms::GetiPhoneDocumentsPath()), std::vector<std::string>{"late"});
}

}  // namespace
