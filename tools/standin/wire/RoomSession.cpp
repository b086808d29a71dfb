/*
 * Carries one client's connection from raw bytes to calls into the game. receive cuts out a frame
 * and handle routes it by how far the client has come: greeted, logged in, then playing a
 * character. account_ and player_ hold that progress; player_ is set only while account_ is, and
 * logOut clears both. The game's own rules are left to Travel, Chat, Items, Combat and Accounts.
 */
#include "standin/wire/RoomSession.h"

#include "platform/room/RoomCodec.h"
#include "standin/play/Accounts.h"
#include "standin/play/Chat.h"
#include "standin/play/Combat.h"
#include "standin/play/Items.h"
#include "standin/play/Realm.h"
#include "standin/play/Travel.h"
#include "standin/wire/RoomMessages.h"

namespace standin {
namespace {

constexpr const char* kZone = "Kovalt";
constexpr int kAttackOnMonsters = 1;

}  // namespace

// The user number is drawn on connecting, before any login, and select later copies it into the
// character played.
RoomSession::RoomSession(Realm& realm, Link& link) : realm_(realm), link_(link), user_(realm.nextId()) {}

std::size_t RoomSession::receive(ByteView bytes) {
    using RoomCodec::kHeaderSize;
    // first<kHeaderSize>() needs that many bytes, so this check must come before the size is read.
    if (bytes.size() < kHeaderSize) return 0;
    const std::size_t size = RoomCodec::payloadSize(bytes.first<kHeaderSize>());
    if (bytes.size() < kHeaderSize + size) return 0;
    handle(RoomCodec::decode(bytes.subspan(kHeaderSize, size)));
    return kHeaderSize + size;
}

void RoomSession::send(const RoomFrame& frame) {
    link_.send(RoomCodec::encode(frame));
}

// Until the greeting is accepted, any frame is taken as one, so it has to come first. Later frames
// that fit no branch, such as a request before login, are ignored without an answer.
void RoomSession::handle(const RoomFrame& frame) {
    using Kind = RoomFrame::Kind;
    const RoomObject& body = frame.body;
    if (!greeted_) {
        greeted_ =
            frame.kind == Kind::Hello && body.getInt("version") == RoomFrame::kVersion && body.getText("zone") == kZone;
        if (!greeted_) throw RoomError("no greeting for this version and zone");
    } else if (frame.kind == Kind::Login) {
        logIn(body.getObject("params"));
    } else if (frame.kind == Kind::Logout) {
        logOut();
        send(RoomFrame::loggedOut());
    } else if (frame.kind == Kind::LeaveRoom && player_) {
        // The session keeps player_, so a later change_map request still works.
        Travel::leave(*player_);
    } else if (frame.kind == Kind::Request && account_) {
        const RoomObject& params = body.getObject("params");
        const std::string& command = params.getText("command");
        if (body.getText("cmd") == "control") return handleAccountRequest(command, params);
        if (player_) handlePlayRequest(command, params);
    }
}

void RoomSession::logIn(const RoomObject& params) {
    // Makes a character already in play quit before the account changes; a refused login therefore
    // also ends the earlier one.
    logOut();
    account_ = Accounts::logIn(realm_, params);
    if (!account_) return send(RoomFrame::loginRefused("wrong account or password"));
    send(RoomFrame::loginAccepted(user_));
    send(RoomMessages::characterList(*account_));
}

// Can be called repeatedly. Clearing player_ matters after a takeover in select: the earlier
// session's closed() then finds no character and cannot make the new session's one quit.
void RoomSession::logOut() {
    if (player_) Travel::quit(*player_);
    player_ = nullptr;
    account_ = nullptr;
}

void RoomSession::handleAccountRequest(const std::string& command, const RoomObject& params) {
    if (command == "create_char") {
        send(RoomMessages::creationStatus(Accounts::createCharacter(realm_, *account_, params)));
        send(RoomMessages::characterList(*account_));
    } else if (command == "select_char" && !player_) {
        select(params.getInt("id_char"));
    } else if (command == "change_map" && player_) {
        Travel::changeMap(realm_, *player_, params.getInt("id_map_to"));
    }
}

void RoomSession::handlePlayRequest(const std::string& command, const RoomObject& params) {
    Character& player = *player_;
    if (command == "char_move") {
        // Handled ahead of the presence check, so a player who is not present can still report a
        // position.
        return Travel::reportPosition(realm_, player, params.getInt("x_position"), params.getInt("y_position"));
    }
    if (!player.isPresent()) return;
    if (command == "chat_map") {
        Chat::sayOnMap(player, params.getText("message_chat"));
    } else if (command == "PICK_REMOVE_ITEM") {
        Items::pickUp(realm_, player, params.getShort("id"));
    } else if (command == "ATTACK" && !params.getShorts("list_target_id").empty()) {
        // The list is not empty here, so front() is valid. Only the first target counts: 7, 9
        // attacks 7. Any type other than kAttackOnMonsters is aimed at a player.
        const auto attack = params.getByte("type") == kAttackOnMonsters ? Combat::attackMonster : Combat::attackPlayer;
        attack(realm_, player, params.getByte("idskill"), params.getShorts("list_target_id").front());
    }
}

// Searches this account's characters alone, so an id from another account is refused.
void RoomSession::select(int characterId) {
    for (Character* character : account_->characters) {
        if (character->id != characterId) continue;
        // The later login wins.
        if (RoomSession* earlier = character->room) {
            // Must run before the character is tied to this session, so that quitting ends the
            // earlier play and not the new one.
            earlier->logOut();
            earlier->link_.close();
        }
        // These links are set before Travel::start, which is given only the realm and the
        // character.
        player_ = character;
        character->room = this;
        character->user = user_;
        return Travel::start(realm_, *character);
    }
    send(RoomFrame::joinRefused("no such character"));
}

}  // namespace standin
