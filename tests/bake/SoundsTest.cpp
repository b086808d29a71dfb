/*
 * Follows a score from its text to its samples: parseScore() turns steps, tracks and pitches into
 * timed notes, and synthesise() renders these once or as a loop. The tests look at the times and
 * pitches of the notes, the reasons given for bad text, and the numbers in the finished samples,
 * so they need neither a sound file nor an audio device.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Score.h"
#include "Synthesiser.h"

namespace bake {
namespace {

TEST(Score, PlacesNotesAndRepeatsShortTracks) {
    // A step is 0.5 s. The flute rests for one and slides for three, so the piece lasts 2 s. The
    // bass chord lasts two steps, or 1 s, and is played twice to fill it: 1 + 2 * 2 = 5 notes. The
    // last is the A3 of the repeat, at 1 s.
    const Score score = parseScore("step 500\ntrack flute 50\n- A4>A5:3 # a slide\ntrack bass 10\nA2+A3:2\n");

    EXPECT_DOUBLE_EQ(score.length, 2);
    ASSERT_EQ(score.notes.size(), 5U);
    EXPECT_DOUBLE_EQ(score.notes[0].start, 0.5);
    EXPECT_DOUBLE_EQ(score.notes[0].length, 1.5);
    EXPECT_DOUBLE_EQ(score.notes[0].endPitch, 880);
    EXPECT_DOUBLE_EQ(score.notes[4].start, 1);
    EXPECT_DOUBLE_EQ(score.notes[4].pitch, 220);
}

TEST(Score, SaysWhatIsWrongWithABadList) {
    // The track that cannot be repeated has 2 steps against 3, which no whole number of repeats
    // fills.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"track flute 10\nA4", "line 1: 'step' must come"},
        {"step 100\nA4", "line 2: 'A4' stands outside"},
        {"step 100\ntrack tuba 10", "'tuba' is not an instrument"},
        {"step 100\ntrack flute 10\nH4", "line 3: 'H4' is not a pitch"},
        {"step 100\ntrack flute 10\nA4+", "'' is not a pitch"},
        {"step 100\ntrack flute 10\nA4:0", "'0' is not a number"},
        {"step 100\nbar 4\ntrack flute 10\nA4:3 |", "line 4: a bar"},
        {"step 100\ntrack flute 10\nA4:3\ntrack bass 10\nA2:2", "cannot be repeated"},
        {"step 100", "no notes"},
        {"step 100\ntrack pluck 100\nA4+A4+A4", "too loud"},
    };
    for (const auto& c : cases) {
        try {
            // Parsing and rendering share the try block, so a reason may come from either.
            synthesise(parseScore(c.text), Playback::Once);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

TEST(Synthesiser, PlaysInTune) {
    const auto samples = synthesise(parseScore("step 1000\ntrack pad 50\nA4:2"), Playback::Once);

    int cycles = 0;
    // Counts the rises through zero during the second second, while the note of 2 s still sounds.
    // That number is the pitch in hertz, give or take a cycle cut at the edges.
    for (std::size_t i = kSampleRate; i < std::size_t{2} * kSampleRate; ++i) {
        if (samples.at(i - 1) < 0 && samples.at(i) >= 0) ++cycles;
    }
    EXPECT_NEAR(cycles, 440, 1);
}

TEST(Synthesiser, ALoopKeepsItsLengthAndRingsIntoItsBeginning) {
    const Score score = parseScore("step 500\ntrack bell 50\n- A4");
    const auto once = synthesise(score, Playback::Once);
    const auto loop = synthesise(score, Playback::Loop);
    const auto openingPeak = [](const auto& samples) {
        return *std::max_element(samples.begin(), samples.begin() + 100);
    };

    // A rest and a note of 0.5 s each make exactly one second. Played once, the bell rings on
    // after that. In a loop this tail is mixed into the start, where the rest would otherwise be
    // silent.
    EXPECT_EQ(loop.size(), std::size_t{kSampleRate});
    EXPECT_GT(once.size(), loop.size());
    EXPECT_EQ(openingPeak(once), 0);
    EXPECT_GT(openingPeak(loop), 1000);
}

}  // namespace
}  // namespace bake
