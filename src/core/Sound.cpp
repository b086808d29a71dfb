/*
 * Plays numbered clips on two channels, one for the current tune and one for effects. init must
 * run first, as it fills the single clip list that both channels draw from, tunes before effects.
 * Music requests pass through playMus and playSoundBGLoop to playOn, while effects go from play to
 * start. Loading, starting and stopping effects first check for the main thread; the music path
 * has no such check.
 */
#include "core/Sound.h"

#include "core/HandOff.h"
#include "core/Resources.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Thread.h"

namespace {

constexpr float kMusicDamping = 0.3F;
constexpr float kFaintest = 0.01F;

struct Player {
    Array<std::shared_ptr<AudioClip>> music;
    AudioSource SoundBGLoop;
    AudioSource effects;
};

// Never destroyed: the sound device closes first.
Player& player() {
    static auto* const instance = new Player;
    return *instance;
}

// Nothing serves this, so the first request times out and all later ones find it busy.
HandOff handOff({.polls = 100});

// Without a whenBusy text the refusal is silent, which is how load leaves its slot unchanged on
// another thread.
bool isOnMainThread(const char* whenBusy, const char* whenLate) {
    if (Thread::isMain()) return true;
    const bool busy = handOff.post("", [] {}).kind == HandOff::Result::Busy;
    if (whenBusy) Log::error(busy ? whenBusy : whenLate);
    return false;
}

}  // namespace

void Sound::init(const Array<int>& musicID, const Array<int>& sID) {
    // forgetPlayer empties this list, and that is what lets a later init load again.
    if (!player().music.empty()) return;
    l1 = musicID.size();
    player().music.resize(l1 + sID.size());
    for (int i = 0; i < player().music.size(); ++i) {
        // Files are numbered from 0 within each folder: with the six tunes that Music asks for,
        // slot 8 loads "/sound/2".
        getAssetSoundFile(i < l1 ? "/music/" + std::to_string(i) : "/sound/" + std::to_string(i - l1), i);
    }
}

void Sound::forgetPlayer() {
    // Not through stop(pos): before the host names the main thread, that would wait on the hand-off.
    pauseMusic();
    player().music.clear();
    SoundRun = SoundWater = nullptr;
    // Serving the posted no-op is what withdraws it.
    handOff.serve();
}

void Sound::getAssetSoundFile(const std::string& fileName, int pos) {
    // Silences the effect channel before the clip in this slot is replaced.
    stop(pos);
    load(Resources::res + fileName, pos);
}

void Sound::load(const std::string& filename, int pos) {
    if (isOnMainThread(nullptr, nullptr)) player().music[pos] = AudioClip::load(filename);
}

void Sound::play(int id, float volume) {
    if (!isNotPlay && isPlaySound) start(volume, id);
}

void Sound::start(float volume, int pos) {
    if (!isOnMainThread("CANNOT START AUDIO WHEN STARTING", "TOO LONG FOR START AUDIO")) return;
    player().effects.playOneShot(player().music.valueOr(pos), volume);
}

void Sound::stop(int pos) {
    if (!isOnMainThread("CANNOT STOP AUDIO WHEN STOPPING", "TOO LONG FOR STOP AUDIO")) return;
    if (player().music.has(pos)) player().effects.stop();
}

void Sound::playMus(int type, float vl) {
    if (isNotPlay) return;
    const float volume = vl - kMusicDamping;
    // Damping could push a quiet request to zero or below: 0.2 would become -0.1, so it plays at
    // 0.01 instead.
    playSoundBGLoop(type, volume > 0 ? volume : kFaintest);
}

void Sound::playSoundBGLoop(int id, float volume) {
    AudioSource& channel = player().SoundBGLoop;
    playOn(&channel, id, channel.isPlaying() ? channel.volume : volume, true);
}

void Sound::playOn(AudioSource* channel, int id, float volume, bool loop) {
    // Tunes pass through here as well, so switching isPlaySound off also keeps new music from
    // starting.
    if (!isPlaySound || !channel || !player().music.has(id)) return;
    channel->loop = loop;
    channel->volume = volume;
    channel->clip = player().music[id];
    channel->play();
}

// Answers for whichever tune is on the channel, whatever id is asked for.
bool Sound::isPlayingSoundBG(int /*id*/) {
    return musicChannel().isPlaying();
}

// This is a full stop; Music::resumeMusic starts the tune again through playMus, which sets the
// clip anew.
void Sound::pauseMusic() {
    player().SoundBGLoop.stop();
}

void Sound::stop() {
    player().effects.stop();
}

void Sound::stopAllz() {
    // Slot 0 merely has to exist for the effect channel to stop, so before init this line does
    // nothing.
    stop(0);
    pauseMusic();
}

const AudioSource& Sound::musicChannel() {
    return player().SoundBGLoop;
}

const AudioSource& Sound::effectChannel() {
    return player().effects;
}
