#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

#include "core/Array.h"

// An outgoing message while it waits to be written.
struct Request {
    std::int8_t command = 0;
    Bytes payload;

    bool operator==(const Request&) const = default;
};

using RequestQueue = std::deque<Request>;

// Far more than play ever queues. It stops a server that provokes requests and never reads them.
constexpr std::size_t kMaxWaitingRequests = 16384;

inline void enqueue(RequestQueue& queue, Request request) {
    if (queue.size() < kMaxWaitingRequests) queue.push_back(std::move(request));
}
