#pragma once

#include <memory>
#include <string>

#include "core/Array.h"

class AudioSource;

// The player behind Music: numbered clip slots, tunes first, on one music channel and one effect channel.
// It works on the main thread only; a call from another thread is logged and has no effect.
class Sound {
public:
    // The canvas offers isPlaySound as its own switch.
    static inline bool isNotPlay = false, isPlaySound = true;
    // The number of tunes, and so the slot of the first effect.
    static inline int l1 = 0;

    // Only the first call loads, and only the lengths of the lists count.
    static void init(const Array<int>& musicID, const Array<int>& sID);
    // Back to how the process found the player: no clip loaded, no tune playing, no spare channel, and no request
    // that another thread left posted. The game never calls it; a process that plays one game after another does.
    static void forgetPlayer();
    static void getAssetSoundFile(const std::string& fileName, int pos);
    static void load(const std::string& filename, int pos);

    // A slot that does not exist plays nothing.
    static void playSound(int id, float volume) { play(l1 + id, volume); }
    static void play(int id, float volume);
    static void playSound1(int id, float volume) { play(id, volume); }
    static void start(float volume, int pos);
    // Any slot stops the one effect channel.
    static void stop(int pos);

    static void playMus(int type, float vl);
    // A tune that replaces a playing one keeps its volume.
    static void playSoundBGLoop(int id, float volume);
    static bool isPlayingSoundBG(int id);
    static void pauseMusic();
    // A trace point; the tunes stop through pauseMusic.
    static void stopMusic(int /*x*/) {}
    static void sTopSoundBG(int /*id*/) { pauseMusic(); }

    static void stop();
    static void stopAllz();
    static void stopAllBg();
    static bool isPlaying() { return false; }

    // Channels for a looping run sound and for a sound of nature. Nothing makes them, and a missing one is silent.
    static inline std::shared_ptr<AudioSource> SoundRun, SoundWater;
    static void playSoundRun(int id, float volume);
    static void resumMusic();
    static void sTopSoundRun();
    static bool isPlayingSound();
    static void playSoundNatural(int id, float volume, bool isLoop);
    static void stopSoundNatural(int id);
    static bool isPlayingSoundatural(int id);

    static const AudioSource& musicChannel();
    static const AudioSource& effectChannel();

private:
    static void playOn(AudioSource* channel, int id, float volume, bool loop);
};
