#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace Audio {

// Until this succeeds the game runs silently, and the sources only keep their state.
void openDevice();
void closeDevice();

}  // namespace Audio

class AudioClip {
public:
    // Null when the pack has no such clip.
    static std::shared_ptr<AudioClip> load(const std::string& resourceName);

    explicit AudioClip(std::string name) : name_(std::move(name)) {}
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& name() const { return name_; }
    // Decoded on first use; null without a sound device.
    Mix_Chunk* samples();

private:
    std::string name_;
    Mix_Chunk* samples_ = nullptr;
};

// One channel of the mixer. A volume above 1 counts as 1.
class AudioSource {
public:
    AudioSource();

    // Starts `clip` from its beginning.
    void play();
    void playOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale);
    void stop();
    bool isPlaying() const { return playing() != nullptr; }
    // Without a device a clip counts as playing until it is stopped.
    std::shared_ptr<AudioClip> playing() const;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;

private:
    void start(const std::shared_ptr<AudioClip>& started, float loudness, bool looped);

    int channel_;
    std::shared_ptr<AudioClip> playing_;
};
