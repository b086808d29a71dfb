#pragma once

#include <string>
#include <vector>

namespace bake {

enum class Instrument { Flute, Pluck, Bell, Pad, Bass, Drum, Noise };

struct Note {
    Instrument instrument;
    double volume;
    double start;     // seconds
    double length;    // seconds; the note rings out beyond it
    double pitch;     // hertz
    double endPitch;  // differs from `pitch` in a slide
};

struct Score {
    std::vector<Note> notes;
    double length = 0;  // seconds
};

/// Reads a note list, in the form that assets/sounds/README.md describes. A fault throws, naming its line.
Score parseScore(const std::string& text);

}  // namespace bake
