#pragma once

#include <cstddef>
#include <cstdint>

#include "fuzz/support/Script.h"

// Changes a script in place and returns its new size. It works on whole steps and on the fields inside the messages
// of one server, the `hostile` kind of step, so that most results get past a handler's first checks.
std::size_t mutateScript(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed, Step::Kind hostile);
