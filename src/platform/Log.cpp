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

// A cut line ends on a whole character.
std::size_t cutAt(std::string_view text) {
    if (text.size() <= kMaxLine) return text.size();
    std::size_t end = kMaxLine;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end;
}

void write(Level level, std::string_view text) {
    // Lines can quote a server, which must not get to drive the terminal.
    std::string line(text.substr(0, cutAt(text)));
    std::replace_if(
        line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; }, ' ');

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
