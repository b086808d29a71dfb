/*
 * Forwards the game's system calls to the platform's clock, device, text and log functions, and
 * cuts texts by character positions instead of bytes.
 */
#include "core/mSystem.h"

#include "core/Cout.h"
#include "core/Util.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Text.h"

std::int64_t mSystem::currentTimeMillis() {
    return Clock::now();
}

int mSystem::currentHour() {
    return Clock::localHour();
}

std::string mSystem::substring(const std::string& scr, int startIndex, int vitri) {
    const int length = Text::length(scr);
    // A start equal to the length is allowed and gives the empty text.
    if (startIndex < 0 || startIndex > length) throwBadIndex(startIndex, length);
    // vitri is the end position, not a count, and is itself left out: 2 and 4 on "abcdef" give
    // "cd".
    return vitri < startIndex || vitri > length ? "" : Text::slice(scr, startIndex, vitri - startIndex);
}

std::string mSystem::substring(const std::string& scr, int vitri) {
    return substring(scr, vitri, Text::length(scr));
}

// Flattens a path into a single name: "a/b/c" becomes "abc".
std::string mSystem::getPathRMS(const std::string& path) {
    return Util::replace(path, "/", "");
}

void mSystem::gcc() {
    Device::trimMemory();
}

void mSystem::println(const std::string& text) {
    Log::plain(text);
}

void mSystem::outloi(const std::string& text) {
    Cout::Log(text);
}

void mSystem::reQuetURL(const std::string& url) {
    guarded("opening an address", [&] { Device::openUrl(url); });
}
