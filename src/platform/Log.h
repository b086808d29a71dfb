#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// The host's log. Any thread may write to it; never give it a password, key or device id.
namespace Log {

enum class Level { Plain, Warning, Error, Failure };
using Sink = std::function<void(Level, const std::string&)>;

void plain(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);

// Reports a caught failure. A repeat is dropped, because most would come back on every tick.
void failure(std::string_view where, const std::exception& cause);
// Lets every failure be reported once more.
void forgetFailures();

// Sends the lines somewhere else than to standard error; an empty sink restores that.
void setSink(Sink sink);

}  // namespace Log

// Runs one message, object step or tick. A failure ends only that, and makes the result false.
template <class Work>
bool guarded(std::string_view where, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& cause) {
        Log::failure(where, cause);
        return false;
    }
}
