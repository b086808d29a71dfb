#pragma once

#include <string>

#include "core/Array.h"

class AudioSource;

// The player behind Music: numbered clip slots, tunes first, on one music channel and one effect channel.
// It works on the main thread only; a call from another thread is logged and has no effect.
class Sound {
public:
    static inline bool isNotPlay = false;
    // The number of tunes, and so the slot of the first effect.
    static inline int l1 = 0;

    // Only the first call loads, and only the lengths of the lists count.
    static void init(const Array<int>& musicID, const Array<int>& sID);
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
    static void sTopSoundBG(int /*id*/) { pauseMusic(); }

    static void stop();
    static void stopAllz();
    static void stopAllBg() { stopAllz(); }

    static const AudioSource& musicChannel();
    static const AudioSource& effectChannel();
};
