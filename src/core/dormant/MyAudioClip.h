#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/mSystem.h"
#include "platform/Audio.h"

// One packaged clip, played on a channel that all such clips share.
class MyAudioClip {
public:
    explicit MyAudioClip(const std::string& fileName) : name(fileName), clip(AudioClip::load(fileName)) {}

    void Play() {
        static AudioSource channel;
        channel.playOneShot(clip, 1);
        timeStart = mSystem::currentTimeMillis();
    }
    static bool isPlaying() { return false; }

    std::string name;
    std::shared_ptr<AudioClip> clip;
    std::int64_t timeStart = 0;
};
