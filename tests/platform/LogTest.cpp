#include "platform/Log.h"

#include "support/HostFixture.h"

namespace {

using LogTest = HostFixture;

TEST_F(LogTest, ALineIsCutAndCannotDriveTheTerminal) {
    Log::plain(std::string(1500, 'a'));
    Log::warning("red\x1b[31m\r\nnext\tline");
    // DEL, and U+009B, U+0080 and U+009F, which UTF-8 writes as two bytes; U+00A0 and "é" are letters to keep.
    Log::warning(
        "del\x7F"
        "csi\xC2\x9B"
        "31m\xC2\x80\xC2\x9F"
        "end\xC2\xA0\xC3\xA9");
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], std::string(1000, 'a'));
    EXPECT_EQ(lines[1], "red [31m  next line");
    EXPECT_EQ(lines[2], "del csi 31m  end\xC2\xA0\xC3\xA9");
}

TEST_F(LogTest, ACutLineEndsOnAWholeCharacter) {
    const std::string stray(1500, '\x80');
    const struct {
        const char* name;
        std::string text, logged;
    } cases[] = {
        {"two bytes straddle", std::string(999, 'a') + "\xC3\xA2" + "tail", std::string(999, 'a')},
        {"four bytes straddle", std::string(997, 'a') + "\xF0\x9F\x98\x80" + "tail", std::string(997, 'a')},
        {"stray bytes only", stray, std::string(1000, ' ')},
        {"stray bytes after letters", std::string(10, 'a') + stray, std::string(10, 'a') + std::string(990, ' ')},
    };
    for (const auto& c : cases) Log::plain(c.text);
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i] == cases[i].logged) << cases[i].name << ": " << lines[i].size() << " bytes";
    }
}

// A terminal set for 8-bit controls reads a lone 0x9B as the opening of an escape sequence, so every byte that is not
// part of a whole character becomes a space; whole characters, of every length, stay.
TEST_F(LogTest, ABytePartOfNoWholeCharacterBecomesASpace) {
    const struct {
        const char* name;
        std::string text, logged;
    } cases[] = {
        {"stray bytes", "[\x9B[31m\x80\x9F\xA0\xBF]", "[ [31m    ]"},
        {"bytes that never begin a character", "[\xC0\xC1\xF5\xFE\xFF]", "[     ]"},
        {"a two-byte character cut short", "[\xC3]", "[ ]"},
        {"a three-byte character cut short", "[\xE1\xBB]", "[  ]"},
        {"a four-byte character cut short at the end", "[\xF0\x9F\x98", "[   "},
        {"overlong forms of '/'", "[\xC0\xAF\xE0\x80\xAF\xF0\x80\x80\xAF]", "[         ]"},
        {"surrogates", "[\xED\xA0\x80\xED\xBF\xBF]", "[      ]"},
        {"past U+10FFFF", "[\xF4\x90\x80\x80]", "[    ]"},
        {"whole characters", "[\xC3\xA9\xE1\xBB\x87\xED\x9F\xBF\xEF\xBF\xBD\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF]",
         "[\xC3\xA9\xE1\xBB\x87\xED\x9F\xBF\xEF\xBF\xBD\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF]"},
    };
    for (const auto& c : cases) Log::plain(c.text);
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].logged) << cases[i].name;
}

}  // namespace
