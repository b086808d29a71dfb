#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <variant>

#include "net/Message.h"
#include "net/session/FrameCodec.h"
#include "net/session/Request.h"
#include "platform/TcpSocket.h"

// One attempt to reach the game server, with its socket, key, queues and threads. The threads touch nothing outside it.
class Connection {
public:
    // Failed and Lost are the last thing that a connection reports.
    enum class Status { Opened, Failed, Lost };
    using Event = std::variant<Status, Message>;

    // Reading pauses while this many messages, or payload bytes, wait for the main thread.
    static constexpr int kMaxWaitingMessages = 256;
    static constexpr int kMaxWaitingBytes = FrameCodec::kMaxMessageSize;

    // Starts connecting. `requests` go out first, once the key is known.
    Connection(const std::string& host, int port, RequestQueue requests);
    ~Connection();

    void send(Request request);
    RequestQueue takeUnsent();
    // Waits until the requests are written, if the connection is keyed and they can be within the limit.
    void flush(std::chrono::milliseconds limit);
    // Ends the threads, without waiting on the network.
    void stop();

    int waitingEvents();
    // The oldest of them.
    Event takeEvent();
    FrameCodec::Traffic takeTraffic();

private:
    void run(const std::string& host, int port);
    bool open(const std::string& host, int port);
    void sendRequests();
    void collectMessages();
    void takeIn(std::span<const std::int8_t> input);
    void report(Status status);
    void warnUnlessStopped(const std::string& text);
    void end();

    TcpSocket socket_;

    std::mutex mutex_;
    std::condition_variable changed_;
    FrameCodec codec_;
    RequestQueue requests_;
    std::deque<Event> events_;
    int waitingBytes_ = 0;
    bool writing_ = false;
    bool ended_ = false;

    std::thread thread_;
};
