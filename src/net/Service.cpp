/*
 * Turns the game's requests into messages. Most methods only choose a command and list its fields,
 * and the private send template writes those in order and hands the message to the session, which
 * sends, queues or drops it. Moves, attacks and pick-ups go through RoomConnectionHandler instead.
 * Failures are caught on both paths, so a caller gets no sign that a request was lost. The order
 * and width of the fields are the wire format and must match what the server reads.
 */
#include "net/Service.h"

#include <algorithm>
#include <cstdlib>

#include "account/RoomConnectionHandler.h"
#include "net/Cmd.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "platform/Log.h"
#include "world/character/Char.h"
#include "world/item/Item.h"

namespace {

// In the units of Char::cx and cy, along the longer axis.
constexpr int kMoveReportDistance = 24;

// A number with its width on the wire.
struct Byte {
    // Holds a full int; the cut to eight bits comes on writing, so 300 goes out as 44.
    int value;
};
struct Short {
    int value;
};
struct Int {
    int value;
};

// These overloads choose the width by type. A bare int matches none of them, so a field passed to
// send without its wrapper does not compile.
void write(myWriter& out, Byte field) {
    out.writeByte(field.value);
}
void write(myWriter& out, Short field) {
    out.writeShort(field.value);
}
void write(myWriter& out, Int field) {
    out.writeInt(field.value);
}
void write(myWriter& out, const std::string& text) {
    out.writeUTF(text);
}

}  // namespace

// Session_ME::gI returns the same object for the whole run, so this reference stays good across
// reconnects.
Service::Service() : session(Session_ME::gI()) {}

Ref<Service> Service::gI() {
    if (!instance) instance = makeRef<Service>();
    return instance;
}

// Defined here and not in the header, so it can be used only in this file. The fold over the comma
// operator writes the fields from left to right, and the message is handed over only after the
// last one, so a failure while writing sends nothing.
template <class... Fields>
void Service::send(int command, const Fields&... fields) {
    guarded("Service::send", [&] {
        Message message(command);
        (write(message.writer(), fields), ...);
        session->sendMessage(message);
    });
}

// Map and character.

void Service::PlayerOut() {
    send(Cmd::PLAYER_REMOVE);
}
void Service::requestChangeMap() {
    send(Cmd::CHANGE_MAP);
}
void Service::HoiSinh(int type) {
    send(Cmd::COME_HOME_DIE, Byte{type});
}
void Service::requestPlayerInfo(int idchar) {
    send(Cmd::PLAYER_INFO, Short{idchar});
}
void Service::requetsInfoMod(int idMod) {
    send(Cmd::REQUEST_MONSTER_INFO, Short{idMod});
}
void Service::requestImage(int id, int sub) {
    // Shares its command with requestIcon. This form has five payload bytes, with `sub` ahead of
    // the id; the icon form has the four of the id alone.
    send(Cmd::REQUEST_IMAGE, Byte{sub}, Int{id});
}
void Service::requestIcon(int id) {
    send(Cmd::REQUEST_IMAGE, Int{id});
}
void Service::requestADD_BASE_POINT(int idnex, int value) {
    send(Cmd::ADD_BASE_POINT, Byte{1}, Byte{idnex}, Short{value});
}
void Service::HocSkill(int type, int idskill) {
    send(Cmd::CHAR_SKILL_STUDIED, Byte{type}, Int{idskill});
}
void Service::ThachDau(int index, int idchar) {
    send(Cmd::COMPETED_ATTACK, Byte{index}, Short{idchar});
}
void Service::ChangeFlag(int indexCo) {
    send(Cmd::STATUS_ATTACK, Byte{indexCo});
}
void Service::requestDanhKhu() {
    send(Cmd::REQUEST_REGION);
}
void Service::requestChangeKhu(int idkhu) {
    send(Cmd::CHANGE_REGION, Byte{idkhu});
}

// To the room server.

void Service::charMove() {
    const Ref<Char> own = Char::myChar();
    // Takes the larger of the two axis distances since the last report, not their sum. The
    // subtraction is done in 64 bits so that coordinates far apart cannot overflow.
    const std::int64_t distance =
        std::max(std::abs(std::int64_t{own->cx} - own->cxSend), std::abs(std::int64_t{own->cy} - own->cySend));
    // A character that stands or is dead reports any difference, so that its final position gets
    // out even when the last stretch was short.
    const bool isAtRest = own->statusMe == Char::A_STAND || own->isDead();
    // While walking, a move of 24 across and 10 down gives 24 and is held back; 25 across is sent.
    // At rest a distance of 1 is enough. Turning on the spot gives 0 and sends nothing.
    if (Char::ischangingMap || distance <= (isAtRest ? 0 : kMoveReportDistance)) return;

    // Recorded before the send, so a report that fails is not repeated until the character has
    // moved far enough again.
    own->cxSend = own->cx;
    own->cySend = own->cy;
    own->cdirSend = own->cdir;
    own->cactFirst = own->statusMe;
    guarded("Service::charMove", [&] { RoomConnectionHandler::SendCharMove(own->cx, own->cy); });
}

void Service::sendPlayerAttack(const mVector<Ref<Mob>>& vMob, const mVector<Ref<Char>>& vChar, int type, int idskill,
                               bool isMob) {
    guarded("Service::sendPlayerAttack",
            [&] { RoomConnectionHandler::SendPlayerAttack(vMob, vChar, type, idskill, isMob); });
}

void Service::itemPick(int Type, int idItem) {
    guarded("Service::itemPick", [&] { RoomConnectionHandler::PickUpItem(Type, idItem); });
}

// Items, shops and quests.

void Service::requestinventory() {
    send(Cmd::GET_ITEM_INVENTORY);
}
void Service::useItem(int index, const Ref<Item>& type) {
    // `type` is the item itself, and only its typeUI is sent, ahead of the index. Without an item
    // no request goes out.
    if (type) send(Cmd::ITEM, Byte{type->typeUI}, Byte{index});
}
void Service::giveUpItem(int index) {
    send(Cmd::GIVEUP_ITEM, Byte{index});
}
void Service::SellItem(int index) {
    send(Cmd::SELL_ITEM, Byte{index});
}
void Service::GoItemTrangBi(int id) {
    send(Cmd::TAKE_OFF_, Byte{id});
}
void Service::requestMenuShop() {
    send(Cmd::CMD_DYNAMIC_MENU);
}
void Service::requestShop(int idMenuShop) {
    send(Cmd::REQUEST_SHOP, Byte{idMenuShop});
}
void Service::BuyItemShop(int idmenu, int iditem) {
    send(Cmd::BUY_ITEM_FROM_SHOP, Byte{idmenu}, Short{iditem});
}
void Service::Quest(int type, int questId, int mainSub) {
    send(Cmd::QUEST, Byte{type}, Byte{questId}, Byte{mainSub});
}

// Trade.

void Service::inviteTrade(int typeTrade, int CharID) {
    send(Cmd::TRADE, Byte{typeTrade}, Short{CharID});
}
void Service::acceptTrade(int typeTrade, int CharID) {
    send(Cmd::TRADE, Byte{typeTrade}, Short{CharID});
}
void Service::moveItemTrade(int typeTrade, int charID, int typeMoveItem, int Iditem) {
    // Six payload bytes: the trade step, two for the partner, the direction of the move, and two
    // for the item.
    send(Cmd::TRADE, Byte{typeTrade}, Short{charID}, Byte{typeMoveItem}, Short{Iditem});
}
void Service::doTrade(int typeTrade, int CharID) {
    send(Cmd::TRADE, Byte{typeTrade}, Short{CharID});
}
void Service::cancelTrade(int typeTrade, int /*CharID*/) {
    // The partner must still be set at this point: clearing partnerTrade before the call would
    // lose the cancellation.
    const Ref<Char> partner = Char::myChar()->partnerTrade;
    if (partner) send(Cmd::TRADE, Byte{typeTrade}, Short{partner->charID});
}
void Service::comfirmTrade(int typeTrade, int CharID) {
    send(Cmd::TRADE, Byte{typeTrade}, Short{CharID});
}

// Chat.

void Service::chat(const std::string& text, int type) {
    send(Cmd::CHAT, Byte{type}, text);
}
void Service::chatGlobal(const std::string& text, int type) {
    // Same bytes as chat; the server can tell the two apart only by `type`.
    send(Cmd::CHAT, Byte{type}, text);
}
void Service::chatPrivate(int type, int userid, const std::string& contend) {
    send(Cmd::CHAT, Byte{type}, Short{userid}, contend);
}

// Party.

void Service::inviteParty(int charID, int type) {
    // The type goes first on the wire, as in the other party requests, although it is the second
    // parameter here.
    send(Cmd::PARTY, Byte{type}, Short{charID});
}
void Service::AcceptParty(int type, int charID) {
    send(Cmd::PARTY, Byte{type}, Short{charID});
}
void Service::leaveParty(int type, int charID) {
    send(Cmd::PARTY, Byte{type}, Short{charID});
}
void Service::requestjoinParty(int type, int CharID) {
    send(Cmd::PARTY, Byte{type}, Short{CharID});
}
void Service::kickPlayeleaveParty(int type, int charID) {
    send(Cmd::PARTY, Byte{type}, Short{charID});
}
void Service::removeParty(int type) {
    // Names the player's own character, where the other party requests take an id from the caller.
    send(Cmd::PARTY, Byte{type}, Short{Char::myChar()->charID});
}

// Friends.

void Service::requestAddfriend(int type, int CharID) {
    send(Cmd::FRIEND, Byte{type}, Short{CharID});
}
void Service::AcceptFriend(int type, int CharID) {
    send(Cmd::FRIEND, Byte{type}, Short{CharID});
}
void Service::deleteFriend(int type, int myCharID, int CharID) {
    // The only friend request with two ids: the player's own, then the friend to remove.
    send(Cmd::FRIEND, Byte{type}, Short{myCharID}, Short{CharID});
}
void Service::requestFriendList(int type, int CharID) {
    send(Cmd::FRIEND, Byte{type}, Short{CharID});
}
