/*
 * Turns the arguments of a log line or an assertion into strings with their stream operator and
 * has fill put them at their numbered places. Log and LogWarning format on every call, while
 * Warning and Assert do so only when their condition is false.
 */
#pragma once

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"

class mGraphics;

// Callback types that nothing takes.
using ActionChat = std::function<void(const std::string&)>;
using ActionPaint = std::function<void(mGraphics&, int, int)>;
using ActionUpdate = std::function<void()>;

// Logging and assertions with numbered placeholders: "{0} of {1}".
class Common {
public:
    // The leading :: is needed in the body, because inside this class a plain Log names this
    // method and not the platform's logger.
    template <class... Args>
    static void Log(const std::string& format, const Args&... args) {
        ::Log::plain(fill(format, {textOf(args)...}));
    }
    template <class... Args>
    static void LogWarning(const std::string& format, const Args&... args) {
        ::Log::warning(fill(format, {textOf(args)...}));
    }
    template <class... Args>
    static void Warning(bool condition, const std::string& format, const Args&... args) {
        if (!condition) LogWarning(format, args...);
    }
    // The check does not depend on the build, and the caller's arguments are evaluated even when
    // the condition holds.
    template <class... Args>
    static void Assert(bool condition, const std::string& format = "assertion failed", const Args&... args) {
        if (!condition) throw std::logic_error(fill(format, {textOf(args)...}));
    }

private:
    template <class Value>
    static std::string textOf(const Value& value) {
        // An argument needs a stream output operator; a std::int8_t comes out as a character, not
        // as a number.
        std::ostringstream text;
        text << value;
        return text.str();
    }
    static std::string fill(const std::string& format, const std::vector<std::string>& values);
};
