/*
 * Carries room frames over one socket with two threads, so that `send` and `poll` need not wait
 * for the network. The receiver connects and queues Opened, then a Frame for each payload it
 * decodes, and last Refused or Closed; `poll` hands them over in that order. Frames sent before
 * the connection is up wait in `unsent_` until Opened is queued. One mutex guards the shared
 * state, but is not held during socket reads and writes.
 */
#include "platform/room/TcpRoomLink.h"

#include <array>
#include <utility>

#include "platform/Log.h"
#include "platform/room/RoomCodec.h"

namespace {

constexpr std::chrono::seconds kConnectLimit{10};

std::span<std::int8_t> asSigned(std::span<std::uint8_t> bytes) {
    return {reinterpret_cast<std::int8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

// The threads start here, so the header must declare them after the members they use. The endpoint
// is captured by copy, since `server` may be gone before the connect.
TcpRoomLink::TcpRoomLink(const Endpoint& server)
    : receiver_([this, server] { receiveAll(server); }), transmitter_([this] { transmitAll(); }) {}

TcpRoomLink::~TcpRoomLink() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, or a thread that has just tested its wait condition could fall
        // asleep after the notification and hang the join.
        abandoned_ = true;
    }
    spaceFreed_.notify_one();
    outputDue_.notify_one();
    socket_.close();
    receiver_.join();
    transmitter_.join();
}

void TcpRoomLink::send(const RoomFrame& frame) {
    const std::vector<std::uint8_t> bytes = RoomCodec::encode(frame);
    const std::lock_guard lock(mutex_);
    if (unsent_.size() + bytes.size() > kMaxUnsentBytes) {
        socket_.close();
        return;
    }
    unsent_.insert(unsent_.end(), bytes.begin(), bytes.end());
    outputDue_.notify_one();
}

std::optional<RoomLink::Event> TcpRoomLink::poll() {
    const std::lock_guard lock(mutex_);
    if (arrivals_.empty()) return std::nullopt;
    Arrival arrival = std::move(arrivals_.front());
    arrivals_.pop_front();
    waitingBytes_ -= arrival.wireSize;
    spaceFreed_.notify_one();
    return std::move(arrival.event);
}

void TcpRoomLink::receiveAll(const Endpoint& server) {
    // Stays Refused until the connect returns; a failure after that is reported as Closed.
    Event::Kind ending = Event::Kind::Refused;
    try {
        socket_.connect(server.host, server.port, kConnectLimit);
        ending = Event::Kind::Closed;
        queue({{Event::Kind::Opened}});
        for (;;) queue(receiveFrame());
    } catch (const std::exception& cause) {
        if (!isAbandoned()) Log::warning(std::string("room server: ") + cause.what());
    }
    socket_.close();
    queue({{ending}});
}

TcpRoomLink::Arrival TcpRoomLink::receiveFrame() {
    std::array<std::uint8_t, RoomCodec::kHeaderSize> header{};
    socket_.read(asSigned(header));
    std::vector<std::uint8_t> payload(RoomCodec::payloadSize(header));
    socket_.read(asSigned(payload));
    return {{Event::Kind::Frame, RoomCodec::decode(payload)}, payload.size()};
}

void TcpRoomLink::queue(Arrival arrival) {
    std::unique_lock lock(mutex_);
    spaceFreed_.wait(lock, [this] {
        // Tested before the arrival is added, so one large frame may carry the total past the
        // limit.
        return abandoned_ || (arrivals_.size() < kMaxWaitingFrames && waitingBytes_ < kMaxWaitingBytes);
    });
    if (arrival.event.kind == Event::Kind::Opened) {
        open_ = true;
        outputDue_.notify_one();
    }
    waitingBytes_ += arrival.wireSize;
    arrivals_.push_back(std::move(arrival));
}

void TcpRoomLink::transmitAll() {
    try {
        for (;;) {
            std::unique_lock lock(mutex_);
            outputDue_.wait(lock, [this] { return abandoned_ || (open_ && !unsent_.empty()); });
            if (abandoned_) return;
            // Takes the whole backlog at once, which keeps the frames in order and lets `send` go
            // on during the write.
            const std::vector<std::int8_t> bytes = std::exchange(unsent_, {});
            lock.unlock();
            socket_.write(bytes);
        }
    } catch (const std::exception&) {
        // The receiver fails next, and reports the loss.
        socket_.close();
    }
}

bool TcpRoomLink::isAbandoned() {
    const std::lock_guard lock(mutex_);
    return abandoned_;
}
