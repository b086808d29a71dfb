#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standin/World.h"
#include "standin/wire/Session.h"

namespace standin {

struct Options {
    // 0 picks a free port.
    int roomPort = 0;
    int gamePort = 0;
    World world = World::builtIn();
    // Milliseconds that never step back; real time when empty.
    std::function<std::int64_t()> clock;
    std::uint32_t seed = 1;
    // Told why a client was dropped.
    std::function<void(const std::string&)> log;
};

// The room server and the game server, on loopback, with their state in memory.
// They work only inside poll() or run(). The other calls may come from any thread and take effect there.
class StandIn {
public:
    // Listens at once; throws if a port is taken.
    explicit StandIn(Options options = {});
    ~StandIn();

    int roomPort() const;
    int gamePort() const;

    // Does what is due and returns without waiting.
    void poll();
    // Serves only what the network has brought, without moving the game on. Returns how many handlers ran.
    std::size_t pollNetwork();
    // Serves until stop().
    void run();
    void stop();
    void stopOnSignals();

    // Each cuts every connection to one server, which goes on listening.
    void dropRoomClients();
    void dropGameClients();
    // Moves a player by the game server's map change, which leads through the image download.
    void pushMapChange(const std::string& characterName, int mapId);
    // Has the companion invite a player to a party.
    void pushInvitation(const std::string& characterName);

    // The open connections of both servers, for a host that waits until everything written has been read.
    // Only between polls, on their thread.
    std::vector<Traffic> traffic() const;

private:
    struct Servers;
    std::unique_ptr<Servers> servers_;
};

}  // namespace standin
