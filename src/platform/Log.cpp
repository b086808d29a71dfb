#include "platform/Log.h"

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

bool continues(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A cut line ends on a whole character. A character has at most three bytes after its first, so a longer run is
// stray bytes, which are cut where they lie.
std::size_t cutAt(std::string_view text) {
    constexpr std::size_t kMaxTrail = 3;
    if (text.size() <= kMaxLine) return text.size();
    for (std::size_t end = kMaxLine; end + kMaxTrail >= kMaxLine; --end) {
        if (!continues(text[end])) return end;
    }
    return kMaxLine;
}

// Lines can quote a server, which must not get to drive the terminal: C0 controls, DEL and the C1 controls
// (U+0080 to U+009F, of which U+009B opens an escape sequence) become spaces.
std::string blanked(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            line += ' ';
            ++i;
        } else {
            line += byte < ' ' || byte == 0x7F ? ' ' : text[i];
        }
    }
    return line;
}

void write(Level level, std::string_view text) {
    const std::string line = blanked(text.substr(0, cutAt(text)));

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
