#pragma once

#include <vector>

#include "core/Array.h"

// The far end of a TCP connection, driven by the test. A call that would block for good throws after some seconds.
class LoopbackPeer {
public:
    LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer();

    int port() const { return port_; }
    // From now on a connect is refused; or it hangs.
    void stopListening();
    void fillBacklog();

    void accept();
    void write(const Bytes& data) const;
    // Fewer than `count` only when the client has closed.
    Bytes read(int count) const;
    Bytes readToEnd() const { return read(1 << 20); }
    void hangUp();

private:
    int listener_ = -1, client_ = -1, port_ = 0;
    std::vector<int> fillers_;
};
