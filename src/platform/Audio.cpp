/*
 * Plays clips through SDL_mixer, one channel per source. Each start goes through
 * AudioSource::start(), which halts the channel, remembers the clip and only then touches the
 * mixer, so the state stays right without a device. Clips are decoded when first needed.
 */
#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/Files.h"
#include "platform/Log.h"

namespace {

// The format of the pack's clips, so that they take no more memory than their files.
constexpr int kSampleRate = 22050;
constexpr int kBufferSamples = 1024;

bool deviceOpen = false;
// Sources take channels in turn; after MIX_CHANNELS of them the count wraps, and channels are
// shared.
int channelsTaken = 0;

std::string pathOf(const std::string& resourceName) {
    return Files::resourcePath(resourceName + ".wav");
}

}  // namespace

void Audio::openDevice() {
    deviceOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
    if (!deviceOpen) Log::warning("no sound device; playing silently");
}

void Audio::closeDevice() {
    // The exchange makes a second call do nothing.
    if (std::exchange(deviceOpen, false)) Mix_CloseAudio();
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& resourceName) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(pathOf(resourceName), ignored)) return nullptr;
    return std::make_shared<AudioClip>(resourceName);
}

AudioClip::~AudioClip() {
    Mix_FreeChunk(samples_);
}

Mix_Chunk* AudioClip::samples() {
    // A failed decode leaves null, so the next call tries again.
    if (!samples_ && deviceOpen) samples_ = Mix_LoadWAV(pathOf(name_).c_str());
    return samples_;
}

AudioSource::AudioSource() : channel_(channelsTaken++ % MIX_CHANNELS) {}

void AudioSource::play() {
    start(clip, volume, loop);
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    // A null shot leaves the current sound alone; another one interrupts it, but keeps `clip` and
    // `loop`.
    if (shot) start(shot, volume * volumeScale, false);
}

void AudioSource::start(const std::shared_ptr<AudioClip>& started, float loudness, bool looped) {
    stop();
    playing_ = started;
    if (!deviceOpen || !started || !started->samples()) return;
    // With a maximum of 128, a loudness of 0.5 gives 64.
    Mix_Volume(channel_, static_cast<int>(std::clamp(loudness, 0.0F, 1.0F) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel_, started->samples(), looped ? -1 : 0);
}

void AudioSource::stop() {
    if (deviceOpen) Mix_HaltChannel(channel_);
    playing_ = nullptr;
}

std::shared_ptr<AudioClip> AudioSource::playing() const {
    // A clip that ran out is still held in playing_, so the mixer is asked.
    return !deviceOpen || Mix_Playing(channel_) ? playing_ : nullptr;
}
