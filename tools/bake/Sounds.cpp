/*
 * Turns note lists into WAV files for looping music and one-off effects. Each clip is parsed,
 * synthesised and encoded in a parallel job, and only the finished bytes reach the shared pack.
 * The encoder builds the file from nested chunks, each with its size in front, so the inner ones
 * are complete before the outer one is made.
 */
#include "Stages.h"
#include "Synthesiser.h"

namespace bake {
namespace {

// The lowest byte comes first: 16 in a width of 4 gives the bytes 16, 0, 0, 0. Anything above
// `width` bytes is dropped.
void appendLittleEndian(std::string& bytes, std::size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// RIFF wants a padding byte after a body of odd size. None is added, because the format fields
// take 16 bytes and the samples 2 bytes each, so the bodies are even.
std::string chunk(const std::string& tag, const std::string& body) {
    std::string bytes = tag;
    appendLittleEndian(bytes, body.size(), 4);
    return bytes + body;
}

std::string encodeWave(const std::vector<std::int16_t>& samples) {
    constexpr int kUncompressed = 1;
    constexpr int kChannels = 1;
    constexpr int kSampleBytes = 2;

    // The order and widths of these fields are fixed by the WAV format. Bytes per second and bytes
    // per frame need no channel factor, as there is one channel.
    std::string format;
    appendLittleEndian(format, kUncompressed, 2);
    appendLittleEndian(format, kChannels, 2);
    appendLittleEndian(format, kSampleRate, 4);
    appendLittleEndian(format, kSampleRate * kSampleBytes, 4);
    appendLittleEndian(format, kSampleBytes, 2);
    appendLittleEndian(format, 8 * kSampleBytes, 2);

    std::string data;
    for (const std::int16_t sample : samples)
        appendLittleEndian(data, static_cast<std::uint16_t>(sample), kSampleBytes);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

void bakeClips(const fs::path& folder, const std::string& target, Playback playback, Pack& pack) {
    const auto files = findSources(folder, ".notes");
    runInParallel(files.size(), [&](std::size_t i) {
        const fs::path& file = files[i];
        // Parse and synthesis errors do not name the file, so it is added here.
        const auto samples = blaming(file, [&] { return synthesise(parseScore(readFile(file)), playback); });
        // Only the stem is kept, so "a/town.notes" and "b/town.notes" both ask for "town.wav" and
        // the pack refuses the second.
        pack.add(target + file.stem().string() + ".wav", encodeWave(samples), file);
    });
}

}  // namespace

void bakeSounds(const fs::path& assets, Pack& pack) {
    bakeClips(assets / "sounds" / "music", "res/music/", Playback::Loop, pack);
    bakeClips(assets / "sounds" / "effects", "res/sound/", Playback::Once, pack);
}

}  // namespace bake
