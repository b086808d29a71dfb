/*
 * Posts raw input events to the host and records, frame by frame, what it passes on to the game.
 * The fixture is itself the Application being stepped: each fixed tick opens a new entry, and the
 * events that follow are appended to it as short words such as "down 2" or "+a". An entry that
 * stays empty therefore means that the game was told nothing in that tick. The remaining tests
 * check the device id, start-up failures, and the parsing of endpoints and text.
 */
#include "platform/Host.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "support/HostFixture.h"

namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;

class HostTest : public HostFixture, public Application {
protected:
    // What the game is told in each of the next frames.
    std::vector<std::string> play(const std::vector<InputEvent>& events, int frameCount) {
        frames_.clear();
        // All events are queued before the first step, so how they spread over the frames is the
        // host's doing.
        for (const InputEvent& event : events) host().post(event);
        for (int i = 0; i < frameCount; ++i) host().step(*this);
        return frames_;
    }

private:
    void start() override {}
    // Must come before the events of its frame, because guiEvent() appends to the last entry.
    void fixedTick() override { frames_.emplace_back(); }
    void frame() override {}
    void pause(bool /*paused*/) override {}
    void quit() override {}
    void guiEvent(const GuiEvent& event) override {
        const PointerState& pointer = event.pointer;
        if (event.kind == GuiEvent::Kind::Pointer) {
            frames_.back() += (pointer.wentDown ? "down "
                               : pointer.wentUp ? "up "
                                                : "held ") +
                              std::to_string(pointer.x);
        } else if (event.kind != GuiEvent::Kind::Repaint) {
            // Prints the key as a character, so the expected strings work for keys such as 'a'.
            frames_.back() += {event.kind == GuiEvent::Kind::KeyDown ? '+' : '-', static_cast<char>(event.key)};
        }
    }

    std::vector<std::string> frames_;
};

TEST_F(HostTest, AShortClickTakesTwoFramesAndHoveringNone) {
    // Press and release arrive together but are told in separate frames. The moves at 1 and 4,
    // with no button down, are not passed on.
    EXPECT_THAT(play({{Kind::PointerMove, 1}, {Kind::PointerDown, 2}, {Kind::PointerUp, 3}, {Kind::PointerMove, 4}}, 3),
                ElementsAre("down 2", "up 3", ""));
}

TEST_F(HostTest, AShortKeyPressIsHeldForATickAndNeverRepeats) {
    const HostKey key{'a'};
    EXPECT_THAT(play({{.kind = Kind::KeyDown, .key = key},
                      {.kind = Kind::KeyRepeat, .key = key},
                      {.kind = Kind::KeyUp, .key = key}},
                     3),
                ElementsAre("+a", "-a", ""));
}

TEST_F(HostTest, TheKeyboardTakesEveryKeyUntilItCloses) {
    const auto keyboard = Keyboard::open(true);
    // The key 'v' adds nothing, since text comes from Text events alone. The e and its two
    // combining marks become one letter, Backspace removes the whole last ệ, and Return closes the
    // keyboard. Even the release after that is kept from the game.
    EXPECT_THAT(play({{.kind = Kind::KeyDown, .key = HostKey{'v'}},
                      {.kind = Kind::Text, .text = "Vie\u0323\u0302tệ"},
                      {.kind = Kind::KeyDown, .key = HostKey::Backspace},
                      {.kind = Kind::KeyDown, .key = HostKey::Return},
                      {.kind = Kind::KeyUp, .key = HostKey::Return}},
                     2),
                ElementsAre("", ""));
    EXPECT_EQ(keyboard->text(), "Việt");
    EXPECT_EQ(keyboard->shown().find('V'), std::string::npos);
    EXPECT_FALSE(keyboard->isActive());
}

TEST_F(HostTest, TheKeypadsEnterClosesTheKeyboardToo) {
    const auto keyboard = Keyboard::open(false);
    EXPECT_THAT(play({{.kind = Kind::KeyDown, .key = HostKey::KeypadEnter}}, 1), ElementsAre(""));
    EXPECT_FALSE(keyboard->isActive());
}

TEST_F(HostTest, APressOnTheOpenStripNeverReachesTheGame) {
    // Heights inside and below the strip. A gesture belongs to whoever got its press: one begun on
    // the strip stays hidden until its release, even if the strip closes meanwhile, and one begun
    // below is told to its end.
    constexpr int kOnStrip = 10, kBelow = 100;
    const InputEvent closeStrip{.kind = Kind::KeyDown, .key = HostKey::Return};
    const struct {
        const char* name;
        bool open;
        std::vector<InputEvent> events;
        std::vector<std::string> told;
    } cases[] = {
        {"on the strip, then below it",
         true,
         {{Kind::PointerDown, 1, kOnStrip},
          {Kind::PointerMove, 2, kBelow},
          {Kind::PointerUp, 3, kBelow},
          {Kind::PointerDown, 4, kBelow},
          {Kind::PointerUp, 5, kBelow}},
         {"down 4", "up 5", ""}},
        {"released after the strip closed",
         true,
         {{Kind::PointerDown, 1, kOnStrip}, closeStrip, {Kind::PointerMove, 2, kBelow}, {Kind::PointerUp, 3, kBelow}},
         {"", "", ""}},
        {"begun below, released on the strip",
         true,
         {{Kind::PointerDown, 1, kBelow}, {Kind::PointerMove, 2, kOnStrip}, {Kind::PointerUp, 3, kOnStrip}},
         {"down 1", "up 3", ""}},
        {"where the strip lies when it is shut",
         false,
         {{Kind::PointerDown, 1, kOnStrip}, {Kind::PointerUp, 2, kOnStrip}},
         {"down 1", "up 2", ""}},
    };
    for (const auto& c : cases) {
        const auto keyboard = Keyboard::open(false);
        if (!c.open) keyboard->close();
        EXPECT_EQ(play(c.events, 3), c.told) << c.name;
    }
}

TEST_F(HostTest, TheDeviceIdIsMadeOnceAndKeptPrivate) {
    using std::filesystem::perms;
    const std::string id = Device::id();
    EXPECT_GE(id.size(), 32U);
    EXPECT_EQ(Device::id(), id);
    // An exact comparison, so any right for the group or for others fails it.
    EXPECT_EQ(std::filesystem::status(Files::dataPath("device.id")).permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(HostTest, RefusesAMissingPackAndAnUnusableDataFolder) {
    Settings noPack = Settings::current();
    Settings noData = Settings::current();
    noPack.assetDir = "/nowhere";
    // /dev/null is not a directory, so no folder can be made beneath it.
    noData.dataDir = "/dev/null/data";
    EXPECT_THROW(Host{noPack}, std::runtime_error);
    EXPECT_THROW(Host{noData}, std::runtime_error);
}

TEST(Endpoint, ReadsHostAndPort) {
    // The brackets keep the colons of the address apart from the one before the port, and are not
    // part of the host.
    EXPECT_EQ(Endpoint::parse("[::1]:80").host, "::1");
    EXPECT_EQ(Endpoint::parse("example.org:9933").port, 9933);
    // In turn: no port, an empty host, an empty port, one above the largest port 65535, and a
    // digit followed by a letter.
    for (const char* bad : {"host", ":80", "host:", "host:65536", "host:8x"})
        EXPECT_ANY_THROW(Endpoint::parse(bad)) << bad;
}

TEST(Text, CountsCharactersAlsoInMalformedBytes) {
    // E1 would begin a longer character, but FF cannot continue it, so each counts as one: V, i,
    // E1, FF, t.
    EXPECT_EQ(Text::length("Vi\xE1\xFFt"), 5);
    EXPECT_EQ(Text::toLower("ĐẸP"), "đẹp");
    // The index counts characters, not bytes, of which each ệ takes several.
    EXPECT_EQ(Text::indexOf("ệệa", "a"), 2);
    // 32767 is the largest value that fits.
    EXPECT_FALSE(Text::parseShort("32768"));
}

}  // namespace
