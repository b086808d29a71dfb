// The run channel and the channel for sounds of nature.
#include "core/Sound.h"
#include "platform/Audio.h"

// The fixed true is the loop flag, so the sound repeats until sTopSoundRun.
void Sound::playSoundRun(int id, float volume) {
    playOn(SoundRun.get(), id, volume, true);
}

void Sound::resumMusic() {
    if (SoundRun) SoundRun->play();
}

void Sound::sTopSoundRun() {
    if (SoundRun) SoundRun->stop();
}

// Also false while the channel does not exist.
bool Sound::isPlayingSound() {
    return SoundRun && SoundRun->isPlaying();
}

void Sound::playSoundNatural(int id, float volume, bool isLoop) {
    playOn(SoundWater.get(), id, volume, isLoop);
}

// The one channel holds whichever natural sound was started last, so the id plays no part in
// stopping it.
void Sound::stopSoundNatural(int /*id*/) {
    if (SoundWater) SoundWater->stop();
}

bool Sound::isPlayingSoundatural(int /*id*/) {
    return SoundWater && SoundWater->isPlaying();
}

void Sound::stopAllBg() {
    stopAllz();
    sTopSoundRun();
    // The 0 is a mere filler, because the id is ignored.
    stopSoundNatural(0);
}
