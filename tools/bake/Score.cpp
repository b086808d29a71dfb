/*
 * Turns the text of a note list into notes with absolute times in seconds. `parseScore` cuts the
 * text into lines and feeds their words to a `Parser`, which keeps the step length, the bar length
 * and the tracks read so far. Note times are fixed as soon as a word is read, so the step length
 * has to be known before the first track. At the end, shorter tracks are repeated until they are
 * as long as the longest one.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Source.h"

namespace bake {
namespace {

constexpr int kMaxStepMilliseconds = 2000;
// Limits both the length of a bar and the length of a single note or rest.
constexpr int kMaxSteps = 64;
constexpr int kFullVolume = 100;

int parseCount(const std::string& word, int most) {
    const int value = parseNumber(word);
    if (value < 1 || value > most) {
        throw std::runtime_error("'" + word + "' is not a number from 1 to " + std::to_string(most));
    }
    return value;
}

// The word is a note name and one octave digit, with flats but no sharps. A4 is 440 Hz and octaves
// change at C, so C4 lies 9 semitones lower: 440 * 2^(-9/12), about 261.6 Hz.
double parsePitch(const std::string& word) {
    static const std::map<std::string, int> kSemitonesFromA = {{"C", -9},  {"Db", -8}, {"D", -7},  {"Eb", -6},
                                                               {"E", -5},  {"F", -4},  {"Gb", -3}, {"G", -2},
                                                               {"Ab", -1}, {"A", 0},   {"Bb", 1},  {"B", 2}};
    const auto name = kSemitonesFromA.find(word.substr(0, word.size() - 1));
    // The name is tested first because an empty word, as in "C4++E4", has no last character to
    // look at. Its name is empty too, so the lookup fails and `back()` is not reached.
    if (name == kSemitonesFromA.end() || word.back() < '0' || word.back() > '8') {
        throw std::runtime_error("'" + word + "' is not a pitch");
    }
    const int octave = word.back() - '0';
    return 440 * std::exp2(octave - 4 + name->second / 12.0);
}

Instrument parseInstrument(const std::string& word) {
    static const std::map<std::string, Instrument> kInstruments = {
        {"flute", Instrument::Flute}, {"pluck", Instrument::Pluck}, {"bell", Instrument::Bell},
        {"pad", Instrument::Pad},     {"bass", Instrument::Bass},   {"drum", Instrument::Drum},
        {"noise", Instrument::Noise}};
    const auto found = kInstruments.find(word);
    if (found == kInstruments.end()) throw std::runtime_error("'" + word + "' is not an instrument");
    return found->second;
}

class Parser {
public:
    void readLine(const std::vector<std::string>& words) {
        if (words.empty()) return;
        // After the first track a "step" line no longer matches here. It falls through to the
        // notes and is refused as a pitch, so earlier note times cannot go out of date.
        if (words[0] == "step" && words.size() == 2 && tracks_.empty()) {
            stepSeconds_ = parseCount(words[1], kMaxStepMilliseconds) / 1000.0;
        } else if (words[0] == "bar" && words.size() == 2) {
            stepsPerBar_ = parseCount(words[1], kMaxSteps);
        } else if (words[0] == "track" && words.size() == 3) {
            // Zero means that no step has been read, as `parseCount` accepts nothing below 1.
            if (stepSeconds_ == 0) throw std::runtime_error("'step' must come before the first track");
            // Dividing by a double keeps the fraction: a volume of 80 gives 0.8, where integer
            // division would give 0.
            const double volume = parseCount(words[2], kFullVolume) / double{kFullVolume};
            tracks_.push_back({parseInstrument(words[1]), volume, 0, {}});
        } else {
            if (tracks_.empty()) throw std::runtime_error("'" + words[0] + "' stands outside a track");
            for (const std::string& word : words) readWord(word, tracks_.back());
        }
    }

    // Tracks must divide the longest one evenly. With 32 steps in the longest, a track of 8 is
    // played at offsets 0, 8, 16 and 24, while one of 12 is refused. The notes come out track by
    // track, not sorted by start time.
    Score finish() const {
        int steps = 0;
        for (const Track& track : tracks_) steps = std::max(steps, track.steps);
        if (steps == 0) throw std::runtime_error("there are no notes");

        Score score;
        score.length = steps * stepSeconds_;
        for (const Track& track : tracks_) {
            // The test for zero comes first, since an empty track would otherwise cause a division
            // by zero here and an endless loop below.
            if (track.steps == 0 || steps % track.steps != 0) {
                throw std::runtime_error("a track of " + std::to_string(track.steps) +
                                         " steps cannot be repeated to fill " + std::to_string(steps));
            }
            for (int offset = 0; offset < steps; offset += track.steps) {
                for (Note note : track.notes) {
                    note.start += offset * stepSeconds_;
                    score.notes.push_back(note);
                }
            }
        }
        return score;
    }

private:
    struct Track {
        Instrument instrument;
        double volume;
        int steps;
        std::vector<Note> notes;
    };

    // A word is a bar line, a rest or a chord, with an optional length in steps. "C4+E4:2" adds
    // two notes with the same start and moves the track on by 2 steps; "-:4" only moves it on by
    // 4.
    void readWord(const std::string& word, Track& track) const {
        if (word == "|") {
            // The count runs from the start of the track. With bars of 8 steps, a bar line may
            // stand after 8 or 16 steps but not after 7.
            if (track.steps % stepsPerBar_ != 0) throw std::runtime_error("a bar is too long or too short");
            return;
        }
        const auto colon = word.find(':');
        const int steps = colon == std::string::npos ? 1 : parseCount(word.substr(colon + 1), kMaxSteps);
        const std::string chord = word.substr(0, colon);
        if (chord != "-") {
            // The added plus sign makes an empty last tone visible. "C4+" then yields "C4" and "",
            // and the empty tone is refused; without it, `getline` would end quietly after "C4".
            std::istringstream tones(chord + '+');
            for (std::string tone; std::getline(tones, tone, '+');) addNote(tone, steps, track);
        }
        track.steps += steps;
    }

    // "C4>E4" slides from the first pitch to the second. Without a slide both pitches are equal.
    void addNote(const std::string& tone, int steps, Track& track) const {
        const auto slide = tone.find('>');
        const double pitch = parsePitch(tone.substr(0, slide));
        const double endPitch = slide == std::string::npos ? pitch : parsePitch(tone.substr(slide + 1));
        track.notes.push_back(
            {track.instrument, track.volume, track.steps * stepSeconds_, steps * stepSeconds_, pitch, endPitch});
    }

    double stepSeconds_ = 0;
    int stepsPerBar_ = 8;
    std::vector<Track> tracks_;
};

}  // namespace

Score parseScore(const std::string& text) {
    Parser parser;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            // The comment is cut off before the words are split, so a '#' cannot be part of a note
            // name. A carriage return at the end of a line counts as white space and disappears.
            parser.readLine(splitWords(line.substr(0, line.find('#'))));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    // Faults found here concern whole tracks, so they carry no line number.
    return parser.finish();
}

}  // namespace bake
