#pragma once

#include <cstdint>
#include <deque>

#include "core/Array.h"

// An outgoing message while it waits to be written.
struct Request {
    std::int8_t command = 0;
    Bytes payload;

    bool operator==(const Request&) const = default;
};

using RequestQueue = std::deque<Request>;
