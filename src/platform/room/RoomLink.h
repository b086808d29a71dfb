#pragma once

#include <optional>

#include "platform/room/RoomFrame.h"

// One connection attempt, and the connection that comes of it. Neither call blocks; destroying the link closes it.
class RoomLink {
public:
    // Either Refused alone, or Opened, the frames and at last Closed.
    struct Event {
        enum class Kind { Opened, Refused, Frame, Closed };

        Kind kind = Kind::Frame;
        RoomFrame frame{};
    };

    virtual ~RoomLink() = default;

    // The frame waits until the link is open. Throws RoomError for one that breaks a limit.
    virtual void send(const RoomFrame& frame) = 0;
    virtual std::optional<Event> poll() = 0;
};
