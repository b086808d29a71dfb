/*
 * Applies the server's party and friend messages to the client's state. Each handler reads a
 * leading type byte and hands the same reader to a helper, so fields must be read in exactly the
 * order they arrive; unknown types are ignored. Parties live in two places: GameScr::hParty maps a
 * party id to its table, and Party::vCharinParty lists characters. Friends are kept in the
 * player's own vFriend.
 */
#include "core/Types.h"
#include "game/GameScr.h"
#include "net/Contans.h"
#include "net/Message.h"
#include "net/incoming/Dialogs.h"
#include "net/incoming/Incoming.h"
#include "world/character/Char.h"
#include "world/party/Party.h"

namespace {

void readPartyTable(myReader& in) {
    const std::int16_t partyId = in.readShort();
    const std::int16_t leaderId = in.readShort();
    // The flag goes on the shared Party from gI(), not on the entry built below, which gets
    // leaderId instead.
    Party::gI()->isLeader = leaderId == Char::myChar()->charID;

    const int count = in.readByte();
    // The arrays run in parallel: index i is the same member in each, and the message interleaves
    // them.
    Array<std::int16_t> ids(count), levels(count), heads(count);
    for (int i = 0; i < count; ++i) {
        ids[i] = in.readShort();
        levels[i] = in.readShort();
        heads[i] = in.readShort();
    }
    GameScr::hParty.put(partyId, makeRef<Party>(partyId, ids, leaderId, levels, heads));
}

void readPlayersNearby(myReader& in) {
    GameScr::charnearByme.removeAllElements();
    const int count = in.readByte();
    for (int i = 0; i < count; ++i) {
        const auto player = makeRef<Char>();
        player->charID = in.readShort();
        player->cName = in.readUTF();
        player->idParty = in.readShort();
        GameScr::charnearByme.addElement(player);
    }
}

// The marks are reset while the list still leads to the members. The test runs again for the
// removal, so it must not depend on idParty or isLeader.
template <class Test>
void dismissMembers(Test leaves) {
    for (const Ref<Char> member : Party::vCharinParty) {
        if (!leaves(member)) continue;
        member->idParty = -1;
        member->isLeader = false;
    }
    Party::vCharinParty.removeIf(leaves);
}

void forgetParties() {
    GameScr::hParty.clear();
    Party::vCharinParty.removeAllElements();
}

void memberLeft(std::int16_t id) {
    const Ref<Char> own = Char::myChar();
    if (id == own->charID) forgetParties();
    dismissMembers([id](const Ref<Char>& member) { return member->charID == id; });

    // The leaver is already off the list, so the size counts those who remain: if one of two
    // listed characters leaves, 1 is left and all parties are forgotten.
    const Ref<Char> leaver = GameScr::findCharInMap(id);
    if (leaver && Party::vCharinParty.size() <= 1) forgetParties();
    if (Party::vCharinParty.empty()) GameScr::hParty.remove((leaver ? leaver : own)->idParty);
}

void partyDissolved(int partyId) {
    // Every listed character is dismissed, whatever the id; partyId only picks the table to drop.
    dismissMembers([](const Ref<Char>& /*member*/) { return true; });
    GameScr::hParty.remove(partyId);
}

void addFriend(std::int16_t id) {
    const Ref<Char> added = GameScr::findCharInMap(id);
    const Ref<Char> own = Char::myChar();
    if (added && !own->vFriend.contains(added)) own->vFriend.addElement(added);
}

void removeFriend(myReader& in) {
    // Both ids are read before the list is searched. For 12 and 40, an entry with charID 12 goes,
    // and so does one with charID 0 and CharidDB 40, but an entry with charID 7 and CharidDB 40
    // stays.
    const int id = in.readShort();
    const int databaseId = in.readShort();
    // An offline friend has no character id.
    Char::myChar()->vFriend.removeIf([&](const Ref<Char>& entry) {
        return entry->charID != 0 ? entry->charID == id : entry->CharidDB == databaseId;
    });
}

void readFriendList(myReader& in) {
    const Ref<Char> own = Char::myChar();
    own->vFriend.removeAllElements();
    const int count = in.readByte();
    for (int i = 0; i < count; ++i) {
        const auto entry = makeRef<Char>();
        entry->isOnline = in.readbool();
        // The message holds this id only for an online friend. Reading it for an offline one would
        // take CharidDB in its place and shift the fields after it.
        if (entry->isOnline) entry->charID = in.readShort();
        entry->CharidDB = in.readShort();
        entry->cName = in.readUTF();
        entry->clevel = in.readShort();
        own->vFriend.addElement(entry);
    }
}

}  // namespace

void Incoming::onParty(Message& msg) {
    myReader& in = msg.reader();
    switch (in.readByte()) {
        case Type_Party::INVITE_PARTY:
            // The question carries only a text and a command, so the id waits here for the answer.
            Party::gI()->charId = in.readShort();
            askPlayer(in.readUTF(), GameScr::gI()->cmdAcceptParty);
            break;
        case Type_Party::OUT_PARTY: memberLeft(in.readShort()); break;
        case Type_Party::GET_INFOR_PARTY: readPartyTable(in); break;
        case Type_Party::GET_INFOR_NEARCHAR: readPlayersNearby(in); break;
        case Type_Party::DISBAND_PARTY: partyDissolved(in.readShort()); break;
        default: break;
    }
}

void Incoming::onFriend(Message& msg) {
    myReader& in = msg.reader();
    switch (in.readByte()) {
        case Type_Friend::INVITE:
            Char::myChar()->idFriend = in.readShort();
            askPlayer(in.readUTF(), GameScr::gI()->cmdComfirmFriend);
            break;
        case Type_Friend::ACCEPT: addFriend(in.readShort()); break;
        case Type_Friend::REMOVE: removeFriend(in); break;
        case Type_Friend::LIST: readFriendList(in); break;
        default: break;
    }
}
