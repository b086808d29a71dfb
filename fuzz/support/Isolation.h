#pragma once

#include <string>

#include "fuzz/support/Script.h"

// The client's state is class-wide and can only roughly be put back. So the inputs run in a forked copy of the
// prepared process, which is replaced every so often, and whose coverage is handed back to the fuzzer. If the copy
// dies, so does this process, after saving the few inputs that the copy has seen: together they do it again.
// `work` must be the same in every call.
void runIsolated(Input input, void (*work)(Input));

// Inside runIsolated: allows two more seconds of processor time, after which the input counts as a hang.
void feedWatchdog();

[[noreturn]] void reportFinding(const std::string& what);
