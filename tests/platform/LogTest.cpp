#include "platform/Log.h"

#include "support/HostFixture.h"

namespace {

using LogTest = HostFixture;

TEST_F(LogTest, ALineIsCutAndCannotDriveTheTerminal) {
    Log::plain(std::string(1500, 'a'));
    Log::warning("red\x1b[31m\r\nnext\tline");
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], std::string(1000, 'a'));
    EXPECT_EQ(lines[1], "red [31m  next line");
}

TEST_F(LogTest, ACutLineEndsOnAWholeCharacter) {
    Log::plain(std::string(999, 'a') + "\xC3\xA2" + "tail");  // "â" straddles the cut
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0], std::string(999, 'a'));
}

}  // namespace
