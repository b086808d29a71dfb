#pragma once

#include <string>

#include "platform/TcpSocket.h"

// A TCP connection that is made at once. It belongs to the thread that creates it.
class mSocket {
public:
    // Throws when it cannot connect.
    mSocket(const std::string& host, int port) { s.connect(host, port, kConnectLimit); }

    void setKeepAlive(bool /*isAlive*/) {}
    void close() {
        s.close();
        open_ = false;
    }
    // Both give the one two-way stream; null once closed.
    TcpSocket* getOutputStream() { return open_ ? &s : nullptr; }
    TcpSocket* getInputStream() { return getOutputStream(); }

private:
    static constexpr std::chrono::seconds kConnectLimit{10};

    TcpSocket s;
    bool open_ = true;
};
