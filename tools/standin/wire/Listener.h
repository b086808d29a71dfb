/*
 * Takes in loopback clients from construction on and builds a Session for each with the
 * SessionMaker it was given. The callbacks hold its address, so it must stay where it was built.
 */
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standin/wire/Session.h"

namespace standin {

// Accepts connections on a loopback port and gives each a session.
class Listener {
public:
    using SessionMaker = std::function<std::unique_ptr<Session>(Link&)>;
    using Logger = std::function<void(const std::string&)>;

    Listener(asio::io_context& io, int port, SessionMaker makeSession, Logger log);

    int port() const { return port_; }
    void dropAll();

    // Each open connection's.
    std::vector<Traffic> traffic() const;

private:
    class Connection;

    void accept();

    asio::ip::tcp::acceptor acceptor_;
    asio::steady_timer retry_;
    int port_;
    SessionMaker makeSession_;
    Logger log_;
    // Weak, so an ended connection can go; expired entries are cleared when the next client is
    // accepted.
    std::vector<std::weak_ptr<Connection>> connections_;
};

}  // namespace standin
