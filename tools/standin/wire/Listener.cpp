/*
 * Runs the sockets behind Listener with asio callbacks. Each accepted socket becomes a Connection
 * with a Session of its own. Arriving bytes gather in received_ until the session has used them,
 * and replies gather in waiting_ while writing_ is on its way. Connections are owned by their
 * callbacks, and Listener holds only weak pointers to them. However a connection is closed, it is
 * the failing read that tells the session.
 */
#include "standin/wire/Listener.h"

#include <array>
#include <asio/write.hpp>
#include <stdexcept>

namespace standin {
namespace {

using asio::ip::tcp;

// A client that leaves this much unread is dropped.
constexpr std::size_t kMaxBacklog = 4 << 20;
// Out of file handles, an accept fails at once until one is freed.
constexpr auto kAcceptRetry = std::chrono::milliseconds(100);

tcp::acceptor listenOn(asio::io_context& io, int port) try {
    return tcp::acceptor(io, {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
} catch (const std::system_error& error) {
    throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " + error.code().message());
}

}  // namespace

// Kept alive by its pending read, whose failure is the one place where a connection ends.
class Listener::Connection : public Link, public std::enable_shared_from_this<Connection> {
public:
    // The session is made before the buffers below exist and before shared_from_this() works, so a
    // maker may store the link but not send through it.
    Connection(tcp::socket socket, const SessionMaker& makeSession, Logger log)
        : socket_(std::move(socket)), log_(std::move(log)), session_(makeSession(*this)) {
        std::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        // A client already gone gives port 0, which Listener::traffic() leaves out.
        traffic_.clientPort = socket_.remote_endpoint(ignored).port();
    }

    Traffic traffic() const { return socket_.is_open() ? traffic_ : Traffic{}; }

    void read() {
        socket_.async_read_some(asio::buffer(chunk_), [self = shared_from_this()](std::error_code error, size_t size) {
            if (error) {
                self->close();
                self->session_->closed();
                return;
            }
            self->traffic_.received += static_cast<std::int64_t>(size);
            self->take(size);
            // Also after a drop: the read on the closed socket then fails, and that is how the
            // session hears of the end.
            self->read();
        });
    }

    void send(ByteView bytes) override {
        if (!socket_.is_open()) return;
        waiting_.insert(waiting_.end(), bytes.begin(), bytes.end());
        if (waiting_.size() > kMaxBacklog) return drop("it does not read");
        // A write under way picks up the rest when it is done; two at once could mix their bytes.
        if (writing_.empty()) write();
    }

    void close() override {
        std::error_code ignored;
        socket_.close(ignored);
    }

private:
    void take(std::size_t size) try {
        received_.insert(received_.end(), chunk_.begin(), chunk_.begin() + size);
        std::size_t used = 0;
        // A handled request may close the socket, and then the frames behind it are not handled.
        while (socket_.is_open()) {
            const std::size_t frameSize = session_->receive(ByteView(received_).subspan(used));
            if (frameSize == 0) break;
            used += frameSize;
        }
        // Frames of 3 and 5 bytes out of 10 leave 2 for the next read to complete.
        received_.erase(received_.begin(), received_.begin() + used);
    } catch (const std::exception& error) {
        drop(error.what());
    }

    void write() {
        // The buffer must stay untouched while asio writes it, so new bytes go to the other one.
        writing_.swap(waiting_);
        asio::async_write(socket_, asio::buffer(writing_),
                          [self = shared_from_this()](std::error_code error, size_t size) {
                              self->traffic_.sent += static_cast<std::int64_t>(size);
                              // Empty means idle: send() looks at this to know whether to start a
                              // write.
                              self->writing_.clear();
                              if (error) return self->close();
                              if (!self->waiting_.empty()) self->write();
                          });
    }

    void drop(const std::string& reason) {
        if (log_) log_("dropped a client: " + reason);
        close();
    }

    tcp::socket socket_;
    Logger log_;
    std::unique_ptr<Session> session_;
    std::array<std::uint8_t, 4096> chunk_{};
    std::vector<std::uint8_t> received_;
    std::vector<std::uint8_t> waiting_;
    std::vector<std::uint8_t> writing_;
    Traffic traffic_;
};

// Throws when the port cannot be had. With port 0 the system picks one, so port_ is asked of the
// acceptor, which must be built first.
Listener::Listener(asio::io_context& io, int port, SessionMaker makeSession, Logger log)
    : acceptor_(listenOn(io, port)),
      retry_(io),
      port_(acceptor_.local_endpoint().port()),
      makeSession_(std::move(makeSession)),
      log_(std::move(log)) {
    accept();
}

// Only closes the sockets; the sessions hear of it later, when their reads fail.
void Listener::dropAll() {
    for (const auto& known : connections_) {
        if (const auto connection = known.lock()) connection->close();
    }
}

std::vector<Traffic> Listener::traffic() const {
    std::vector<Traffic> all;
    for (const auto& known : connections_) {
        if (const auto connection = known.lock(); connection && connection->traffic().clientPort != 0) {
            all.push_back(connection->traffic());
        }
    }
    return all;
}

void Listener::accept() {
    acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
        // The acceptor was closed or destroyed, and this object may be gone with it, so nothing is
        // touched.
        if (error == asio::error::operation_aborted) return;
        if (!error) {
            const auto connection = std::make_shared<Connection>(std::move(socket), makeSession_, log_);
            std::erase_if(connections_, [](const auto& known) { return known.expired(); });
            connections_.push_back(connection);
            connection->read();
            return accept();
        }
        retry_.expires_after(kAcceptRetry);
        retry_.async_wait([this](std::error_code waited) {
            if (!waited) accept();
        });
    });
}

}  // namespace standin
