#pragma once

#include <cstdint>

// The bytes that all the program's threads hold now: all of the heap under a sanitizer, which counts for itself, and
// otherwise what they took through operator new, which a program that links this file gets from here.
std::int64_t heldBytes();
