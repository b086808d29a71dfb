#pragma once

#include <optional>

#include "journeys/support/Player.h"
#include "platform/Clock.h"
#include "standin/StandIn.h"

// A player with stand-in servers of his own. They run before each of his frames, on his clock, over real sockets.
class HostingPlayer : public Player {
public:
    ~HostingPlayer() override { quitGame(); }

    // Ends on the login screen.
    void start(standin::Options options = {}) {
        options.clock = Clock::now;
        servers_.emplace(std::move(options));
        beforeFrame = [this] { serve(); };
        Player::start(servers_->roomPort(), servers_->gamePort());
    }

    standin::StandIn& servers() { return servers_.value(); }

protected:
    // Before each frame.
    virtual void serve() { servers_->poll(); }

private:
    std::optional<standin::StandIn> servers_;
};
