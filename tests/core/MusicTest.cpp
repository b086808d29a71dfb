/*
 * Plays tunes and effects through Music and Sound and reads the outcome from the audio channels:
 * what is playing, how loud, and whether it loops. Channels and switches are static, so they are
 * shared by all callers, and Music::init() has to run before a tune can sound. One switch is for
 * music alone, the other silences effects as well.
 */
#include "core/Music.h"

#include <future>

#include "core/Sound.h"
#include "platform/Audio.h"
#include "support/HostFixture.h"

namespace {

// The switches are the player's and last the whole run: each test hands them on as it found them.
class MusicTest : public HostFixture {
protected:
    void TearDown() override {
        Sound::isPlaySound = Music::isplayMusic = true;
        HostFixture::TearDown();
    }
};

std::string playingOn(const AudioSource& channel) {
    // The clip is asked for its name only while the channel plays. An empty text stands for
    // silence.
    return channel.isPlaying() ? channel.playing()->name() : "";
}

TEST_F(MusicTest, TunesLoopAndKeepTheVolumeOfTheOneTheyReplace) {
    Music::play(0, 5);
    EXPECT_EQ(playingOn(Sound::musicChannel()), "") << "before init";

    Music::init();
    Music::play(0, 5);
    // This tune asks for 0.3 but the channel ends up at 4.7, which is 5 - 0.3, so the volume of
    // the tune before still counts.
    Music::play(1, 0.3F);
    EXPECT_EQ(playingOn(Sound::musicChannel()), "res/music/1");
    EXPECT_TRUE(Sound::musicChannel().loop);
    EXPECT_FLOAT_EQ(Sound::musicChannel().volume, 4.7F);

    Music::pauseMusic();
    Music::isplayMusic = false;
    // With music switched off nothing sounds, but the tune is remembered: resuming starts 2 and
    // not 1.
    Music::play(2, 5);
    EXPECT_EQ(playingOn(Sound::musicChannel()), "");
    Music::isplayMusic = true;
    Music::resumeMusic();
    EXPECT_EQ(playingOn(Sound::musicChannel()), "res/music/2");
}

TEST_F(MusicTest, AnEffectCutsTheOneBefore) {
    Music::init();
    Music::play(Music::RUN, 12);
    Music::play(Music::ATTACK_0, 0.5F);
    EXPECT_EQ(playingOn(Sound::effectChannel()), "res/sound/0");
    // SKILL2 leaves the channel silent, yet the attack sound before it is still cut off.
    Music::play(Music::SKILL2, 0.5F);
    EXPECT_EQ(playingOn(Sound::effectChannel()), "");
}

TEST_F(MusicTest, TheSpareChannelsPlayOnlyOnceMadeAndTheMainSwitchSilencesAll) {
    Music::init();
    // Without their sources, these calls must pass quietly and nothing may count as playing.
    Sound::playSoundRun(9, 1);
    Sound::playSoundNatural(1, 1, false);
    EXPECT_FALSE(Sound::isPlayingSound());
    EXPECT_FALSE(Sound::isPlayingSoundatural(0));

    Sound::SoundRun = std::make_shared<AudioSource>();
    Sound::SoundWater = std::make_shared<AudioSource>();
    for (const bool on : {true, false}) {
        // Clears what the first pass started, so that silence in the second pass comes from the
        // switch.
        Sound::stopAllBg();
        Sound::isPlaySound = on;
        Music::play(0, 5);
        Music::play(Music::RUN, 1);
        Sound::playSoundRun(9, 1);
        Sound::playSoundNatural(1, 1, false);
        EXPECT_EQ(playingOn(*Sound::SoundRun), on ? "res/sound/3" : "");
        EXPECT_EQ(Sound::isPlayingSoundatural(0), on);
        EXPECT_EQ(Sound::musicChannel().isPlaying(), on);
        EXPECT_EQ(Sound::effectChannel().isPlaying(), on);
    }
}

TEST_F(MusicTest, AnotherThreadPlaysNothing) {
    Music::init();
    // get() waits for the thread, so its log lines are complete before they are compared. An
    // effect first stops the one before and then starts, and each of the two steps gives up with
    // its own line.
    std::async(std::launch::async, [] { Music::play(Music::RUN, 1); }).get();
    EXPECT_EQ(logLines(), (std::vector<std::string>{"TOO LONG FOR STOP AUDIO", "CANNOT START AUDIO WHEN STARTING"}));
    EXPECT_EQ(playingOn(Sound::effectChannel()), "");
}

}  // namespace
