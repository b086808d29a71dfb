/*
 * Carries the player from one map to the next and keeps the list of other players in step with the
 * room. A change runs through SendChangeMap, which notes the target and leaves the room, then
 * checkChangeMap, which must be polled and sends the request after a delay, and ends in
 * OnJoinRoomSuccess or OnJoinRoomError. The three share idmapto (negative when no change is
 * waiting), isSendChangeMap and changeMapAt. Events about other users are ignored unless the world
 * is running.
 */
#include "account/RoomConnectionHandler.h"
#include "account/WaitDialog.h"
#include "account/room/RoomVocabulary.h"
#include "account/screens/SelectCharScr.h"
#include "account/screens/XinChoScreen.h"
#include "app/GameCanvas.h"
#include "core/Util.h"
#include "game/GameScr.h"
#include "net/Session_ME.h"
#include "platform/GameTime.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "platform/room/RoomClient.h"
#include "windows/chat/TabChat.h"
#include "windows/screens/OverlayScreen.h"
#include "world/character/Char.h"
#include "world/map/TileMap.h"
#include "world/monster/Mob.h"

namespace {

constexpr int kChangeMapDelay = 1000;
constexpr int kUnknownCharId = -999;

// The overlay and chat screens count as the world too, so players keep coming, moving and leaving
// while one of them is open.
bool isWorldRunning() {
    const Ref<tScreen>& screen = GameCanvas::currentScreen;
    return GameScr::isCurrent() || screen.as<OverlayScreen>() || screen.as<TabChat>();
}

int charIdOf(const RoomUser& user) {
    return user.variables.has(Constants::ID_CHAR) ? user.variables.getInt(Constants::ID_CHAR) : kUnknownCharId;
}

std::int16_t partId(const Array<std::string>& pieces, int index) {
    const auto id = Text::parseShort(pieces.valueOr(index));
    if (!id) throw RoomError("\"part_info\" is not three numbers");
    return *id;
}

// Throws at the first bad variable; those before it stay.
void PartInformationUserToChar(const RoomUser& user, Char& c) {
    c.cName = user.variables.getText(Constants::CHAR_NAME);
    c.cHP = user.variables.getInt(Constants::HP);
    c.cMP = user.variables.getInt(Constants::MP);
    // The text holds head, body and leg in this order: "6,7,8" gives head 6, body 7 and leg 8. A
    // piece that does not parse as a short throws.
    const Array<std::string> pieces = Util::split(user.variables.getText(Constants::PART_INFO), ",");
    c.head = partId(pieces, 0);
    c.body = partId(pieces, 1);
    c.leg = partId(pieces, 2);
}

Ref<Char> makePlayer(int id, const RoomUser& user) {
    auto player = makeRef<Char>();
    // Set outside the guarded part, so the player can be found by id whatever the variables hold.
    player->charID = id;
    guarded("player's variables", [&] { PartInformationUserToChar(user, *player); });
    return player;
}

Ref<Mob> readMonster(const RoomObject& params, int index) {
    // Here the index comes before the name: monster 2 has its health under "2hp_mons".
    const auto key = [index](const char* name) { return std::to_string(index) + name; };
    return makeRef<Mob>(params.getShort(key("id_mons")), params.getInt(key("hp_mons")), params.getByte(key("lv_mons")),
                        params.getInt(key("maxhp_mons")), params.getShort(key("x_mons")),
                        params.getShort(key("y_mons")), params.getShort(key("minX_mons")),
                        params.getShort(key("minY_mons")), params.getShort(key("maxX_mons")),
                        params.getShort(key("maxY_mons")), params.getShort(key("id_temp_mons")));
}

}  // namespace

void RoomConnectionHandler::OnJoinRoomSuccess() {
    // Only the first join starts the ping schedule; later map changes leave it running.
    if (!nextPingAt) nextPingAt = GameTime::now() + kPingPeriod;
    // Lets checkChangeMap take up the next change, even when the join is otherwise ignored by the
    // screen test below.
    isSendChangeMap = false;
    if (!GameCanvas::currentScreen.as<SelectCharScr>() && !isWorldRunning()) return;

    const RoomUser& me = roomClient->mySelf();
    // The own id is needed early: OnUserJoinRoom and its siblings skip this user, so nothing else
    // here would fill it in.
    Char::myChar()->charID = me.variables.getInt(Constants::ID_CHAR);
    PartInformationUserToChar(me, *Char::myChar());
    if (Settings::current().gameServerGiven && !Session_ME::connected) GameCanvas::connect();
    // Only now: the new screen's first request names the own character.
    GameScr::gI();

    const RoomObject& map = roomClient->lastJoinedRoom().variables;
    // Drops the players of the room just left. Those of the new one are added by OnUserJoinRoom or
    // by their first variables update.
    GameScr::vCharInMap.removeAllElements();
    TileMap::tileID = map.getInt(Constants::ID_TILE);
    TileMap::mapID = static_cast<std::int16_t>(map.getInt(Constants::ID_MAP));
    GameScr::veffClient.removeAllElements();
    // Else the old map's ground items and villagers would stand on the new one: nothing else empties them in time.
    GameScr::vItemMap.removeAllElements();
    GameScr::vNhatItemMap.removeAllElements();
    GameScr::vNpc.removeAllElements();
    WaitDialog::close();
    XinChoScreen::gI()->switchToMe();
}

void RoomConnectionHandler::OnJoinRoomError() {
    Log::warning("room server: the map cannot be entered");
    cancelChangeMap();
}

// Unlike GameScr::findCharInMap, it compares all 32 bits.
Ref<Char> RoomConnectionHandler::findPlayer(int id) {
    // Empty entries are skipped, and no match yields an empty Ref, which the callers test.
    return GameScr::vCharInMap.find([id](const Ref<Char>& player) { return player && player->charID == id; });
}

void RoomConnectionHandler::OnUserJoinRoom(const RoomUser& user) {
    if (!isWorldRunning() || user.isMe) return;
    const int id = charIdOf(user);
    // A player may already be listed through an earlier variables update, so the id is checked to
    // avoid a double.
    if (!findPlayer(id)) GameScr::addPlayer(makePlayer(id, user));
}

void RoomConnectionHandler::OnUserOutRoom(const RoomUser& user) {
    if (!isWorldRunning() || user.isMe) return;
    if (const Ref<Char> player = findPlayer(charIdOf(user))) GameScr::vCharInMap.removeElement(player);
}

void RoomConnectionHandler::OnUserVariablesUpdate(const RoomUser& user) {
    if (!isWorldRunning() || user.isMe) return;
    const int id = user.variables.getInt(Constants::ID_CHAR);
    if (const Ref<Char> player = findPlayer(id)) {
        player->moveTo(user.variables.getInt(Constants::X_POSITION), user.variables.getInt(Constants::Y_POSITION));
    } else {
        GameScr::addPlayer(makePlayer(id, user));
    }
}

void RoomConnectionHandler::SendChangeMap(int idMapTp) {
    Log::plain("------------SendChangeMap----idMapTp   :" + std::to_string(idMapTp));
    // One change at a time: further calls are dropped until the waiting request has been sent or
    // cancelled.
    if (idmapto >= 0) return;
    idmapto = idMapTp;
    if (roomClient) roomClient->leaveRoom();
}

// With a first poll at 5000 the time is set to 6000, and the first poll at or after 6000 sends the
// request. isSendChangeMap then stays true, so another change waits until the join succeeds or
// fails.
void RoomConnectionHandler::checkChangeMap() {
    if (changeMapAt && GameTime::now() >= *changeMapAt) {
        changeMapAt.reset();
        ChangeOtherRoom();
    }
    if (idmapto >= 0 && !isSendChangeMap) {
        isSendChangeMap = true;
        if (!changeMapAt) changeMapAt = GameTime::now() + kChangeMapDelay;
    }
}

void RoomConnectionHandler::ChangeOtherRoom() {
    if (idmapto < 0) return;
    send(RoomCommand::CONTROL_CMD, RoomCommand::CHANGE_MAP, RoomObject().putInt(Constants::ID_MAP_TO, idmapto));
    // Cleared only after the request has taken the id; from here SendChangeMap accepts a new
    // target.
    idmapto = -1;
}

void RoomConnectionHandler::cancelChangeMap() {
    idmapto = -1;
    isSendChangeMap = false;
    // A time left over from the cancelled change would otherwise send the next one before its full
    // delay.
    changeMapAt.reset();
}

void RoomConnectionHandler::HandlerChangeMap(const RoomObject& params) {
    GameScr::vMob.removeAllElements();
    const int count = params.getByte("size_mons");
    Mob::arrMobTemplate.clear();
    for (int i = 0; i < count; ++i) GameScr::vMob.addElement(readMonster(params, i));
}
