/*
 * Runs one connection on two threads. The first connects, asks for the key and then reads: bytes
 * pass through takeIn() and the codec into events_, which the owner empties with takeEvent(). The
 * second encodes and writes what send() queued, once the key is there. One mutex guards the
 * queues, the codec and the flags, and one condition variable wakes whoever waits on them; the
 * blocking socket calls are made without the lock.
 */
#include "net/session/Connection.h"

#include <array>
#include <utility>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Thread.h"

namespace {

constexpr std::chrono::seconds kConnectLimit{10};
// A connection that breaks this soon, in milliseconds, never really stood.
constexpr int kSettlingTime = 500;
constexpr int kReadSize = 8192;

}  // namespace

// thread_ is declared last, so it starts when the mutex, the queues and the codec are already
// built.
Connection::Connection(const std::string& host, int port, RequestQueue requests)
    : requests_(std::move(requests)), thread_(&Connection::run, this, host, port) {}

Connection::~Connection() {
    stop();
}

void Connection::send(Request request) {
    const std::lock_guard lock(mutex_);
    enqueue(requests_, std::move(request));
    changed_.notify_all();
}

// A request that is being written is not among these, since sendRequests() pops it first.
RequestQueue Connection::takeUnsent() {
    const std::lock_guard lock(mutex_);
    return std::exchange(requests_, RequestQueue());
}

void Connection::flush(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the last request leaves it before it is written, and writing_
    // covers that gap. Without a key nothing can go out, so there is no point in waiting.
    changed_.wait_for(lock, limit, [this] { return ended_ || !codec_.hasKey() || (requests_.empty() && !writing_); });
}

void Connection::stop() {
    // This wakes the waiting threads and closes the socket; joining first could wait on a read
    // without end.
    end();
    if (thread_.joinable()) thread_.join();
}

int Connection::waitingEvents() {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(events_.size());
}

Connection::Event Connection::takeEvent() {
    const std::lock_guard lock(mutex_);
    // Call this only when waitingEvents() is above zero, as at() throws on an empty queue. The
    // bytes are given back before the caller reads the message, because reading lowers
    // available().
    Event event = std::move(events_.at(0));
    events_.pop_front();
    if (auto* message = std::get_if<Message>(&event)) waitingBytes_ -= message->reader().available();
    changed_.notify_all();
    return event;
}

FrameCodec::Traffic Connection::takeTraffic() {
    const std::lock_guard lock(mutex_);
    return codec_.takeTraffic();
}

// Connects, then serves as the collector.
void Connection::run(const std::string& host, int port) {
    Thread::raisePriority();
    if (!open(host, port)) {
        report(Status::Failed);
        return;
    }
    const std::int64_t timeConnected = Clock::now();
    report(Status::Opened);

    std::thread sender(&Connection::sendRequests, this);
    collectMessages();
    // Taken before the join, so that waiting for the sender does not count. A break after 300 ms
    // gives Failed, one after 2000 ms gives Lost.
    const bool hadSettled = Clock::now() - timeConnected > kSettlingTime;
    end();
    sender.join();
    report(hadSettled ? Status::Lost : Status::Failed);
}

bool Connection::open(const std::string& host, int port) {
    try {
        socket_.connect(host, port, kConnectLimit);
        // Encoding needs the lock, but a slow write under it would hold up send(). No key exists
        // yet, so this frame goes out unscrambled.
        std::unique_lock lock(mutex_);
        const Bytes keyRequest = codec_.encode({FrameCodec::kKeyCommand, {}});
        lock.unlock();
        socket_.write(keyRequest);
        return true;
    } catch (const std::exception& cause) {
        warnUnlessStopped(std::string("game server: ") + cause.what());
        return false;
    }
}

void Connection::sendRequests() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ended_ || (codec_.hasKey() && !requests_.empty()); });
        if (ended_) return;
        // Each frame moves the scrambling position on, so frames must be written in the order they
        // are encoded.
        const Bytes frame = codec_.encode(requests_.front());
        requests_.pop_front();

        writing_ = true;
        lock.unlock();
        try {
            socket_.write(frame);
        } catch (const std::exception&) {
            // Only this request is lost here; the collector notices a broken connection and reports it.
        }
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

void Connection::collectMessages() {
    std::array<std::int8_t, kReadSize> buffer{};
    try {
        // Only an exception ends this loop, such as one for a frame that the codec rejects.
        for (;;) takeIn(std::span(buffer).first(socket_.readSome(buffer)));
    } catch (const std::exception& cause) {
        warnUnlessStopped(std::string("error read message! ") + cause.what());
    }
}

void Connection::takeIn(std::span<const std::int8_t> input) {
    const auto hasRoom = [this] { return events_.size() < kMaxWaitingMessages && waitingBytes_ < kMaxWaitingBytes; };
    std::unique_lock lock(mutex_);
    while (!input.empty()) {
        // One decode() yields at most one message, so the byte total can pass its limit by a
        // single message. Nothing is read from the socket during the wait.
        changed_.wait(lock, [&] { return ended_ || hasRoom(); });
        if (ended_) return;
        const bool hadKey = codec_.hasKey();
        if (std::optional<Message> message = codec_.decode(input)) {
            waitingBytes_ += message->reader().available();
            events_.emplace_back(std::move(*message));
        }
        // The key may have just arrived, and the sender waits for it.
        if (!hadKey) changed_.notify_all();
    }
}

void Connection::report(Status status) {
    const std::lock_guard lock(mutex_);
    // A status skips the room limits, so reporting never waits for the main thread.
    events_.emplace_back(status);
}

// Stopping makes the blocked call fail, which is no news.
void Connection::warnUnlessStopped(const std::string& text) {
    const std::lock_guard lock(mutex_);
    if (!ended_) Log::warning(text);
}

void Connection::end() {
    {
        const std::lock_guard lock(mutex_);
        // Set before the socket closes, so that a call failing because of it finds the flag and
        // logs nothing.
        ended_ = true;
        changed_.notify_all();
    }
    socket_.close();
}
