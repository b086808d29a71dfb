#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace Log {
namespace {

constexpr std::size_t kMaxRemembered = 1000;
constexpr std::size_t kMaxLine = 1000;

struct State {
    std::mutex mutex;
    Sink sink;
    std::unordered_set<std::size_t> reported;
};

// Never destroyed: a network thread may still log while the process exits.
State& state() {
    static auto* const instance = new State;
    return *instance;
}

const char* prefix(Level level) {
    switch (level) {
        case Level::Plain: return "";
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        case Level::Failure: return "caught: ";
    }
    return "";
}

// The length of the whole UTF-8 character at the start of text, or 0 when none starts there: a stray or lone
// trailing byte, a sequence cut short, an overlong form, a surrogate or a code point past U+10FFFF.
std::size_t characterAt(std::string_view text) {
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0U; };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the bounds of the byte after the first
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

bool isControl(std::string_view character) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    if (character.size() == 1) return byte(0) < ' ' || byte(0) == 0x7F;
    return character.size() == 2 && byte(0) == 0xC2 && byte(1) < 0xA0;
}

// Lines can quote a server, which must not get to drive the terminal. C0 controls, DEL and the C1 controls (U+0080
// to U+009F, of which U+009B opens an escape sequence) become spaces, and so does every byte that is not part of a
// whole character, since a terminal set for 8-bit controls reads a lone 0x9B as that same opening. A line is cut
// after at most kMaxLine bytes, on a whole character.
std::string blanked(std::string_view text) {
    std::string line;
    line.reserve(std::min(text.size(), kMaxLine));
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = characterAt(text.substr(i));
        const bool kept = length > 0 && !isControl(text.substr(i, length));
        if (line.size() + (kept ? length : 1) > kMaxLine) break;
        if (kept) {
            line.append(text.substr(i, length));
        } else {
            line += ' ';
        }
        i += std::max<std::size_t>(length, 1);
    }
    return line;
}

void write(Level level, std::string_view text) {
    const std::string line = blanked(text);

    State& log = state();
    const std::lock_guard lock(log.mutex);
    if (level == Level::Failure) {
        if (log.reported.size() == kMaxRemembered) log.reported.clear();
        if (!log.reported.insert(std::hash<std::string>{}(line)).second) return;
    }
    if (log.sink) {
        log.sink(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", prefix(level), line.c_str());
    }
}

}  // namespace

void plain(std::string_view text) {
    write(Level::Plain, text);
}

void warning(std::string_view text) {
    write(Level::Warning, text);
}

void error(std::string_view text) {
    write(Level::Error, text);
}

void failure(std::string_view where, const std::exception& cause) {
    write(Level::Failure, std::string(where) + ": " + cause.what());
}

void forgetFailures() {
    const std::lock_guard lock(state().mutex);
    state().reported.clear();
}

void setSink(Sink sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

}  // namespace Log
