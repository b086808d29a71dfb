// Tests for the runner's own tests to run. Each does what its environment asks.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

char stopNote[PATH_MAX];

// Writes down the signal that stopped the test, then stops by it.
void noteStop(int signal) {
    char number[16];
    const auto written = std::to_chars(number, number + sizeof number, signal).ptr - number;
    const int file = open(stopNote, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file >= 0 && write(file, number, written) == written) close(file);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

TEST(Sample, Passes) {}

TEST(Sample, SkipsItself) {
    GTEST_SKIP() << "skipping as written";
}

TEST(Sample, FailsOnRequest) {
    if (std::getenv("SAMPLE_FAIL")) FAIL() << "failing on request";
}

// Writes its process id where asked and waits to be stopped, for a bounded time so that nothing stays behind for long.
// The signal that stops it goes into the same name with ".stopped".
TEST(Sample, WaitsOnRequest) {
    const char* pidFile = std::getenv("SAMPLE_PID_FILE");
    if (!pidFile) return;
    std::snprintf(stopNote, sizeof stopNote, "%s.stopped", pidFile);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) std::signal(signal, noteStop);
    const std::string written = std::string(pidFile) + ".new";
    std::FILE* file = std::fopen(written.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fprintf(file, "%d\n", static_cast<int>(getpid()));
    std::fclose(file);
    ASSERT_EQ(std::rename(written.c_str(), pidFile), 0);
    std::this_thread::sleep_for(std::chrono::minutes(2));
}

TEST(Sample, DISABLED_NeverRuns) {
    FAIL() << "a disabled test ran";
}

TEST(Other, Passes) {}

TEST(Other, PassesToo) {}

// gtest runs the suites named so ahead of the others, and shuffles them among themselves. A typed suite's name ends in
// its type's number: TypedDeathTest/0.
TEST(EarlyDeathTest, Passes) {}

template <typename T>
class TypedDeathTest : public testing::Test {};
TYPED_TEST_SUITE(TypedDeathTest, testing::Types<int>);
TYPED_TEST(TypedDeathTest, Passes) {}

}  // namespace
