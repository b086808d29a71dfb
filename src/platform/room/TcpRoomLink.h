#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Settings.h"
#include "platform/TcpSocket.h"
#include "platform/room/RoomLink.h"

// The link over TCP: one thread connects, reads and decodes, another writes.
class TcpRoomLink final : public RoomLink {
public:
    // Reading stops while this much waits to be polled, which in the end makes a flooding server wait.
    static constexpr std::size_t kMaxWaitingFrames = 1024, kMaxWaitingBytes = 1 << 20;
    // A server that leaves this much unread is given up.
    static constexpr std::size_t kMaxUnsentBytes = 2 << 20;

    explicit TcpRoomLink(const Endpoint& server);
    ~TcpRoomLink() override;

    void send(const RoomFrame& frame) override;
    std::optional<Event> poll() override;

private:
    struct Arrival {
        Event event;
        std::size_t wireSize = 0;
    };

    void receiveAll(const Endpoint& server);
    Arrival receiveFrame();
    void queue(Arrival arrival);
    void transmitAll();
    bool isAbandoned();

    TcpSocket socket_;
    std::mutex mutex_;
    std::condition_variable spaceFreed_, outputDue_;
    std::deque<Arrival> arrivals_;
    std::size_t waitingBytes_ = 0;
    std::vector<std::int8_t> unsent_;
    bool open_ = false, abandoned_ = false;
    std::thread receiver_, transmitter_;
};
