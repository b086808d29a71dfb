/*
 * Ties the game to the room server. start() builds a client whose callbacks lead to this class's
 * handlers, and update() delivers its events before it looks at the map-change and ping timers.
 * send() adds the operation to a request and addresses the last joined room, while
 * OnMessageReceive() finds the handler of an incoming command in a table. A lost connection, a
 * logout and stop() share endSession(), which ends the pings and cancels a pending map change.
 */
#include "account/RoomConnectionHandler.h"

#include <map>
#include <string_view>

#include "account/WaitDialog.h"
#include "account/room/RoomVocabulary.h"
#include "account/screens/LoginScr.h"
#include "app/GameCanvas.h"
#include "platform/GameTime.h"
#include "platform/Log.h"
#include "platform/room/RoomClient.h"
#include "ui/RoomCommands.h"
#include "ui/text/mResources.h"

namespace {

// The login flag is cleared in either case, but the notice appears only if the player was waiting
// for an answer.
void giveUpWaiting(bool wasWaiting) {
    LoginScr::isLoggingIn = false;
    if (wasWaiting) GameCanvas::startOKDlg(mResources::SERVER_MAINTENANCE);
}

}  // namespace

void RoomConnectionHandler::start() {
    RoomClient::Handlers handlers;
    handlers.connection = OnConnection;
    handlers.connectionLost = OnConnectionLost;
    handlers.login = OnLoginOK;
    handlers.loginError = OnLoginError;
    handlers.logout = OnLogout;
    handlers.roomJoined = OnJoinRoomSuccess;
    handlers.roomJoinError = OnJoinRoomError;
    handlers.extensionResponse = OnMessageReceive;
    handlers.userEntered = OnUserJoinRoom;
    handlers.userLeft = OnUserOutRoom;
    handlers.userVariablesChanged = OnUserVariablesUpdate;
    roomClient = std::make_shared<RoomClient>(Endpoint{IpConnect, PortConnect}, m_current_Zone, std::move(handlers));
    connect();
}

void RoomConnectionHandler::update() {
    // The local copy keeps the client alive until processEvents() returns, even if a callback
    // resets roomClient.
    if (const std::shared_ptr<RoomClient> client = roomClient) client->processEvents();
    checkChangeMap();
    PingTimeServer();
}

void RoomConnectionHandler::stop() {
    endSession();
    roomClient.reset();
    socialService.reset();
    isConnected = isLostConnect = false;
}

void RoomConnectionHandler::connect() {
    if (roomClient) roomClient->connect();
}

void RoomConnectionHandler::send(const char* command, const char* operation, RoomObject params) {
    if (!roomClient) return;
    params.putText(RoomCommand::CUSTOM_CMD, operation);
    guarded(operation, [&] { roomClient->sendExtension(command, std::move(params), roomClient->lastJoinedRoom()); });
}

void RoomConnectionHandler::PingTimeServer() {
    if (!nextPingAt || GameTime::now() < *nextPingAt) return;
    // Counted from now and not from the missed time, so a long pause is followed by one ping and
    // no burst: due at 5000 but seen at 17000, the next is due at 22000.
    nextPingAt = GameTime::now() + kPingPeriod;
    if (roomClient && roomClient->isConnected()) send(RoomCommand::GAME_CONTROL_CMD, RoomCommand::PING, {});
}

void RoomConnectionHandler::endSession() {
    nextPingAt.reset();
    cancelChangeMap();
}

void RoomConnectionHandler::OnConnection(bool success) {
    isConnected = success;
    if (success) {
        // Cleared by a success alone: after a failed attempt, a login still reconnects first.
        isLostConnect = false;
    } else {
        giveUpWaiting(WaitDialog::isOpen());
    }
}

void RoomConnectionHandler::OnConnectionLost() {
    isLostConnect = true;
    endSession();
    // The way back closes the wait, so it is told first.
    const bool wasWaiting = WaitDialog::isOpen();
    GameCanvas::resetToLoginScr();
    giveUpWaiting(wasWaiting);
}

void RoomConnectionHandler::OnLoginOK() {
    Log::plain("room server: logged in");
}

void RoomConnectionHandler::OnLoginError() {
    LoginScr::isLoggingIn = false;
    GameCanvas::startOKDlg("Có lỗi đăng nhập xảy ra. Vui lòng thử lại !");
}

void RoomConnectionHandler::OnLogout() {
    endSession();
}

void RoomConnectionHandler::OnMessageReceive(const std::string& cmd, const RoomObject& params) {
    // The map lives until the program ends and its keys are views, so the text they name must last
    // as long.
    static const std::map<std::string_view, void (*)(const RoomObject&)> handlers = {
        {RoomCommand::CMD_GET_LIST_CHAR, HandlerCharList},
        {RoomCommand::CMD_CREATE_CHAR, HandlerCreateChar},
        {RoomCommand::CHANGE_MAP, HandlerChangeMap},
        {RoomCommand::ATTACK, HandlerAttackMesssage},
        {RoomCommand::PICK_REMOVE_ITEM, HandlerPickUpItem},
        {RoomCommand::GAME_CONTROL_CMD, OnMessageGameReceive},
        {RoomCommands::XP_CHAR, HandlerXPChar},
        {RoomCommands::LEVEL_UP, HandleLevlUp},
        {RoomCommands::MAIN_CHAR_INFO, HandlerMainChar},
        {RoomCommands::DROP_ITEM, HandleDropItem},
        {RoomCommands::CHAR_DEAD, HandlerCharDeadMessage},
        {RoomCommands::QUEST, HandlerQuestMessage},
        {RoomCommands::SKILL_CHAR, HanderSkillChar},
        {RoomCommands::ITEM, HandleItemAllGame},
    };
    const auto found = handlers.find(cmd);
    // A command outside the table is ignored.
    if (found == handlers.end()) return;
    // A handler that throws costs its own message, not the events after it.
    guarded("------------OnMessageReceive----------error ", [&] { found->second(params); });
}
