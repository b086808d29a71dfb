#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// One TCP connection with blocking calls, each of which throws std::runtime_error on failure.
// Once connected, one thread may read while another writes. Any thread may close it at any time.
class TcpSocket {
public:
    TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;
    // No call may still be running.
    ~TcpSocket();

    // Once for each socket. The limit is real time and includes looking the name up.
    void connect(const std::string& host, int port, std::chrono::milliseconds limit);
    // Waits for at least one byte. The end of the stream is a failure.
    std::size_t readSome(std::span<std::int8_t> into);
    // Fills the whole span.
    void read(std::span<std::int8_t> into);
    void write(std::span<const std::int8_t> data);
    // Makes every blocked call, and every later one, fail at once. Never throws.
    void close();

    // What each socket of the process carries, from its connect call until it closes: a driver that runs the
    // servers itself can wait until everything written has been read.
    struct Traffic {
        int localPort = 0;
        bool connecting = false;
        std::int64_t read = 0, written = 0;

        bool operator==(const Traffic&) const = default;
    };
    static std::vector<Traffic> traffic();

private:
    struct State;
    std::shared_ptr<State> state_;
};
