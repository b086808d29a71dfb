#pragma once

#include <cstdint>

// The throwing halves of the checked types, out of line so that the checks stay small.
[[noreturn]] void throwEmptyReference(const char* mangledType);
[[noreturn]] void throwBadIndex(std::int64_t index, std::int64_t size);
[[noreturn]] void throwBadSize(std::int64_t size);
[[noreturn]] void throwDivisionByZero();

// For a divisor that comes from outside: throws on zero, wraps where the processor would trap.
inline int checkedDiv(int value, int divisor) {
    if (divisor == 0) throwDivisionByZero();
    return divisor == -1 ? -value : value / divisor;
}

inline int checkedMod(int value, int divisor) {
    if (divisor == 0) throwDivisionByZero();
    return divisor == -1 ? 0 : value % divisor;
}
