/*
 * Empties the session's queue of requests into plain lists that a test can compare, and prints a
 * request readably when a comparison fails.
 */
#include "support/SentMessages.h"

#include "net/Session_ME.h"

Bytes bytes(std::initializer_list<int> values) {
    Bytes result;
    // 255 and -1 make the same byte.
    for (const int value : values) result.push_back(static_cast<std::int8_t>(value));
    return result;
}

SentMessages::List SentMessages::take() {
    const RequestQueue queued = Session_ME::takeQueuedRequests();
    return {queued.begin(), queued.end()};
}

std::vector<Bytes> SentMessages::take(int command) {
    std::vector<Bytes> payloads;
    for (const Request& request : take()) {
        if (request.command == command) payloads.push_back(request.payload);
    }
    return payloads;
}

void PrintTo(const Request& request, std::ostream* out) {
    *out << "command " << int{request.command} << ":";
    // Bytes print signed, so one given as 200 shows as -56.
    for (const int byte : request.payload) *out << ' ' << byte;
}
