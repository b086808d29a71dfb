/*
 * Splits one range of ids between the two sides of Sound: ids below 50 become looped tunes, and
 * the rest become one-shot effects, so 53 plays effect 3.
 */
#include "core/Music.h"

#include "core/Sound.h"

namespace {

constexpr float kResumeVolume = 5;

}  // namespace

Music& Music::gI() {
    static Music gII;
    return gII;
}

void Music::init() {
    Sound::init({0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4});
}

void Music::play(int id, float volume) {
    if (id < ATTACK_0) {
        // Noted even while music is switched off, so that resumeMusic knows which tune to start.
        currentMusic = id;
        if (isplayMusic) Sound::playMus(id, volume);
        return;
    }
    currentSound = id;
    Sound::stop(Sound::l1);
    if (isplaySound) Sound::playSound(id - ATTACK_0, volume);
}

void Music::pauseMusic() {
    Sound::pauseMusic();
}

void Music::resumeMusic() {
    isPlayingMusic = true;
    play(currentMusic, kResumeVolume);
}
