#pragma once

#include <string>

#include "core/Ref.h"

class Command;

// One web request at a time, with a command to run when it has ended, well or not.
class Net {
public:
    static inline Ref<Command> h;

    // Replaces a pending request.
    static void connectHTTP(const std::string& link, const Ref<Command>& whenDone);
    static void update();
};
