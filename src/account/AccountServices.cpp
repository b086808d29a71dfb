/*
 * Starts and stops the room connection together with the push client; the configured host and port
 * are set before the handler's start(), which builds its client from them and connects at once.
 */
#include "account/AccountServices.h"

#include <optional>

#include "account/RoomConnectionHandler.h"
#include "account/services/PushManager.h"
#include "platform/Settings.h"
#include "platform/push/NoPushClient.h"

namespace {

std::optional<PushManager> push;

}  // namespace

void AccountServices::start() {
    const Endpoint& server = Settings::current().roomServer;
    RoomConnectionHandler::IpConnect = server.host;
    RoomConnectionHandler::PortConnect = server.port;
    RoomConnectionHandler::start();
    push.emplace(std::make_unique<NoPushClient>()).start();
}

void AccountServices::frame() {
    RoomConnectionHandler::update();
}

void AccountServices::stop() {
    RoomConnectionHandler::stop();
    push.reset();
}
