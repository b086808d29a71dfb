/*
 * Turns failed checks into exceptions, with a different standard type for each kind, so that a
 * handler can tell them apart.
 */
#include "core/Failure.h"

#include <stdexcept>
#include <string>

void throwEmptyReference(const char* mangledType) {
    // "P4Char" names a pointer to Char.
    const std::string type = mangledType;
    // Skips pointer and const marks and the length: "PK3Foo" gives "Foo".
    throw std::runtime_error("empty reference to " + type.substr(type.find_first_not_of("PK0123456789")));
}

void throwBadIndex(std::int64_t index, std::int64_t size) {
    throw std::out_of_range("index " + std::to_string(index) + " outside a list of " + std::to_string(size));
}

void throwBadSize(std::int64_t size) {
    throw std::length_error("bad size " + std::to_string(size));
}

void throwDivisionByZero() {
    throw std::domain_error("division by zero");
}
