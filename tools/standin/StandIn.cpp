#include "standin/StandIn.h"

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <chrono>
#include <csignal>

#include "standin/play/Combat.h"
#include "standin/play/Companion.h"
#include "standin/play/Items.h"
#include "standin/play/Parties.h"
#include "standin/play/Realm.h"
#include "standin/play/Travel.h"
#include "standin/wire/GameSession.h"
#include "standin/wire/Listener.h"
#include "standin/wire/RoomSession.h"

namespace standin {
namespace {

constexpr std::chrono::milliseconds kStep{100};

std::int64_t realTime() {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
}

template <class Kind>
Listener::SessionMaker sessionsIn(Realm& realm) {
    return [&realm](Link& link) { return std::make_unique<Kind>(realm, link); };
}

}  // namespace

struct StandIn::Servers {
    explicit Servers(Options options)
        : realm(std::move(options.world), options.clock ? options.clock : realTime, options.seed),
          room(io, options.roomPort, sessionsIn<RoomSession>(realm), options.log),
          game(io, options.gamePort, sessionsIn<GameSession>(realm), options.log) {
        Companion::create(realm);
    }

    void update() {
        realm.runDueTasks();
        Combat::update(realm);
        Items::clearOldLoot(realm);
        Companion::update(realm);
    }

    Realm realm;
    asio::io_context io;
    asio::signal_set signals{io};
    Listener room;
    Listener game;
};

StandIn::StandIn(Options options) : servers_(std::make_unique<Servers>(std::move(options))) {}

StandIn::~StandIn() = default;

int StandIn::roomPort() const {
    return servers_->room.port();
}

int StandIn::gamePort() const {
    return servers_->game.port();
}

void StandIn::poll() {
    servers_->update();
    servers_->io.poll();
}

std::size_t StandIn::pollNetwork() {
    return servers_->io.poll();
}

std::vector<Traffic> StandIn::traffic() const {
    std::vector<Traffic> all = servers_->room.traffic();
    const std::vector<Traffic> game = servers_->game.traffic();
    all.insert(all.end(), game.begin(), game.end());
    return all;
}

void StandIn::run() {
    while (!servers_->io.stopped()) {
        servers_->update();
        servers_->io.run_for(kStep);
    }
}

void StandIn::stop() {
    servers_->io.stop();
}

void StandIn::stopOnSignals() {
    servers_->signals.add(SIGINT);
    servers_->signals.add(SIGTERM);
    servers_->signals.async_wait([this](std::error_code, int) { stop(); });
}

void StandIn::dropRoomClients() {
    asio::post(servers_->io, [this] { servers_->room.dropAll(); });
}

void StandIn::dropGameClients() {
    asio::post(servers_->io, [this] { servers_->game.dropAll(); });
}

void StandIn::pushMapChange(const std::string& characterName, int mapId) {
    asio::post(servers_->io, [this, characterName, mapId] {
        Realm& realm = servers_->realm;
        if (Character* player = realm.named(characterName)) Travel::pushMapChange(realm, *player, mapId);
    });
}

void StandIn::pushInvitation(const std::string& characterName) {
    asio::post(servers_->io, [this, characterName] {
        Realm& realm = servers_->realm;
        if (Character* player = realm.named(characterName)) Parties::invite(realm, *realm.companion.self, *player);
    });
}

}  // namespace standin
