#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace standin {

using ByteView = std::span<const std::uint8_t>;

// One client's connection, as its session sees it. Neither call waits or calls back.
class Link {
public:
    virtual ~Link() = default;
    virtual void send(ByteView bytes) = 0;
    virtual void close() = 0;
};

// What one connection has carried so far.
struct Traffic {
    int clientPort = 0;
    std::int64_t received = 0, sent = 0;

    bool operator==(const Traffic&) const = default;
};

// What one server makes of one connection.
class Session {
public:
    virtual ~Session() = default;
    // Handles the first frame and returns its size, or 0 while it is incomplete. Throws to have the client dropped.
    virtual std::size_t receive(ByteView bytes) = 0;
    virtual void closed() = 0;
};

}  // namespace standin
