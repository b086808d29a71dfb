#pragma once

#include <functional>
#include <string>

// The client's state is class-wide and has no reset, so each input runs in a forked copy of the prepared process.
// The copy's coverage is handed back to the fuzzer; if the copy dies or grows huge, so ends this process.
void runIsolated(const std::function<void()>& work);

// Inside runIsolated: allows two more seconds of processor time, after which the input counts as a hang.
void feedWatchdog();

[[noreturn]] void reportFinding(const std::string& what);
