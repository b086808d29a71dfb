#include "Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <stdexcept>

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoHertz = 5;
constexpr double kVibratoOnset = 0.4;
constexpr double kEchoDelay = 0.21;
constexpr double kEchoVolume = 0.2;

struct Timbre {
    std::array<double, 4> harmonics;
    double noise;
    double attack;   // seconds
    double decay;    // per second; the n-th harmonic fades n times as fast
    double release;  // seconds
    double vibrato;  // share of the pitch
};

Timbre timbreOf(Instrument instrument) {
    switch (instrument) {
        case Instrument::Flute: return {{0.8, 0.14, 0.06, 0}, 0.015, 0.04, 0.35, 0.12, 0.005};
        case Instrument::Pluck: return {{0.5, 0.26, 0.15, 0.09}, 0, 0.003, 3, 0.4, 0};
        case Instrument::Bell: return {{0.72, 0, 0.08, 0.2}, 0, 0.002, 2.5, 0.7, 0};
        case Instrument::Pad: return {{0.7, 0.2, 0.07, 0.03}, 0, 0.35, 0.15, 0.5, 0.002};
        case Instrument::Bass: return {{0.62, 0.28, 0.1, 0}, 0, 0.008, 1.6, 0.08, 0};
        case Instrument::Drum: return {{0.85, 0.1, 0, 0}, 0.05, 0.002, 22, 0.03, 0};
        case Instrument::Noise: return {{0, 0, 0, 0}, 1, 0.012, 18, 0.03, 0};
    }
    throw std::logic_error("unknown instrument");
}

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

void play(const Note& note, std::minstd_rand& random, std::vector<double>& mix) {
    const Timbre timbre = timbreOf(note.instrument);
    const std::size_t first = toSamples(note.start);
    const std::size_t count = toSamples(note.length + timbre.release);
    mix.resize(std::max(mix.size(), first + count));

    double phase = 0;
    double hiss = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double pitch = std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0));
        const double vibrato =
            timbre.vibrato * std::min(time / kVibratoOnset, 1.0) * std::sin(kTurn * kVibratoHertz * time);
        const double advance = kTurn * pitch * (1 + vibrato) / kSampleRate;
        phase += advance;

        // The pitch of noise is the cut-off of a low-pass filter.
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        hiss += std::min(advance, 1.0) * (white - hiss);

        const double fade = std::exp(-timbre.decay * time);
        double value = timbre.noise * hiss * fade;
        double harmonicFade = fade;
        int multiple = 1;
        for (const double strength : timbre.harmonics) {
            if (2 * multiple * pitch >= kSampleRate) break;
            value += strength * harmonicFade * std::sin(multiple++ * phase);
            harmonicFade *= fade;
        }
        const double envelope =
            std::min(time / timbre.attack, 1.0) * std::min(1 - (time - note.length) / timbre.release, 1.0);
        mix[first + i] += note.volume * envelope * value;
    }
}

std::vector<double> loopWithEcho(const std::vector<double>& mix, std::size_t length) {
    const std::size_t delay = toSamples(kEchoDelay);
    std::vector<double> loop(length);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        loop[i % length] += mix[i];
        loop[(i + delay) % length] += kEchoVolume * mix[i];
    }
    return loop;
}

}  // namespace

std::vector<std::int16_t> synthesise(const Score& score, Playback playback) {
    // The default seed makes every bake alike.
    std::minstd_rand random;
    std::vector<double> mix(toSamples(score.length));
    for (const Note& note : score.notes) play(note, random, mix);
    if (playback == Playback::Loop) mix = loopWithEcho(mix, toSamples(score.length));

    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    for (const double value : mix) {
        if (std::abs(value) > 1) throw std::runtime_error("the tracks together are too loud");
        samples.push_back(static_cast<std::int16_t>(std::lround(value * std::numeric_limits<std::int16_t>::max())));
    }
    return samples;
}

}  // namespace bake
