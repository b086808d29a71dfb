/*
 * Plays a server on a loopback port that the system picks, so a test can script what the client
 * under test meets. The constructor listens, accept() takes one client, and read() and write()
 * then work on that connection until hangUp(). Listener and client are separate sockets, so either
 * can be closed alone.
 */
#include "support/LoopbackPeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace {

constexpr int kPatienceMs = 20000;

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

void awaitInput(int socket) {
    pollfd entry{socket, POLLIN, 0};
    if (poll(&entry, 1, kPatienceMs) != 1) throw std::runtime_error("the client stays silent");
}

}  // namespace

LoopbackPeer::LoopbackPeer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the system choose a free port, which getsockname then reads back.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, 1) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    hangUp();
    stopListening();
    for (const int filler : fillers_) close(filler);
}

void LoopbackPeer::stopListening() {
    if (listener_ >= 0) close(std::exchange(listener_, -1));
}

void LoopbackPeer::fillBacklog() {
    // Nobody accepts these, so they fill the queue of length 1 and a later connect waits. Being
    // non-blocking, they do not stall the test.
    const sockaddr_in address = loopback(port_);
    for (int i = 0; i < 4; ++i) {
        fillers_.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        connect(fillers_.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
}

void LoopbackPeer::accept() {
    hangUp();
    awaitInput(listener_);
    client_ = ::accept(listener_, nullptr, nullptr);
    const int on = 1;
    setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void LoopbackPeer::write(const Bytes& data) const {
    // MSG_NOSIGNAL turns a write to a closed client into an error, where SIGPIPE would end the
    // process.
    if (send(client_, data.data(), data.size(), MSG_NOSIGNAL) != data.size()) throw std::runtime_error("cannot write");
}

Bytes LoopbackPeer::read(int count) const {
    Bytes data(count);
    int filled = 0;
    while (filled < count) {
        awaitInput(client_);
        const auto got = recv(client_, data.data() + filled, count - filled, 0);
        // Zero means that the client closed; what came before is still returned.
        if (got <= 0) break;
        filled += static_cast<int>(got);
    }
    data.resize(filled);
    return data;
}

void LoopbackPeer::hangUp() {
    if (client_ >= 0) close(std::exchange(client_, -1));
}
