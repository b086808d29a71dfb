/*
 * Decodes the payload of one request and calls the play code it is meant for. handle() finds the
 * command's handler in kHandlers and gives it the realm, the player and the reader, bundled as a
 * Request. The handler takes the fields off in wire order and passes them on or answers with a
 * packet; a payload that ends early throws from the reader. isKnown() has to be asked first, as it
 * guards the table lookup.
 */
#include "standin/wire/GameRequests.h"

#include <map>

#include "standin/play/Chat.h"
#include "standin/play/Combat.h"
#include "standin/play/Duels.h"
#include "standin/play/Friends.h"
#include "standin/play/Growth.h"
#include "standin/play/Items.h"
#include "standin/play/Parties.h"
#include "standin/play/Quests.h"
#include "standin/play/Realm.h"
#include "standin/play/Trades.h"
#include "standin/play/Travel.h"
#include "standin/wire/GameMessages.h"

namespace standin::GameRequests {
namespace {

struct Request {
    // The next field names somebody else on the player's map; null when nobody there has that id.
    Character* readNeighbour() const {
        // The id is taken off the reader even when null comes back, so the fields after it are
        // read from the right place.
        Character* other = realm.withId(in.i16());
        return other && other != &player && player.sees(*other) ? other : nullptr;
    }

    // References only: a Request lives for one call, and reading through it moves the caller's
    // reader on, even from a const method.
    Realm& realm;
    Character& player;
    PacketReader& in;
};

// Keeps its commands known: without a row in the table, isKnown() would refuse them and the
// session would throw.
void ignore(const Request&) {}

// Fits functions that want one number to the handlers' shape. The byte is signed, so act may get
// -128 to 127.
template <void (*act)(Realm&, Character&, int)>
void withByte(const Request& r) {
    act(r.realm, r.player, r.in.i8());
}

void onPlayerInfo(const Request& r) {
    if (const Character* other = r.readNeighbour()) r.player.send(GameMessages::playerInfo(*other));
}

void onMonsterInfo(const Request& r) {
    if (const Monster* monster = r.player.place->monster(r.in.i16()))
        r.player.send(GameMessages::monsterInfo(*monster));
}

void onUse(const Request& r) {
    r.in.i8();  // The container, always the bag.
    Items::use(r.realm, r.player, r.in.i8());
}

void onBuy(const Request& r) {
    // Read in a statement of its own: the order in which call arguments are evaluated is not
    // fixed, and both reads move the reader.
    const int shop = r.in.i8();
    Items::buy(r.realm, r.player, shop, r.in.i16());
}

void onShopTabs(const Request& r) {
    r.player.send(GameMessages::shopTabs(r.realm.world));
}

void onSpendPoints(const Request& r) {
    r.in.i8();  // Always 1.
    const int attribute = r.in.i8();
    Growth::spendPoints(r.player, attribute, r.in.i16());
}

void onStudy(const Request& r) {
    r.in.i8();  // Learn or raise, which the skill's level tells anyway.
    Growth::study(r.realm, r.player, r.in.i32());
}

void onQuest(const Request& r) {
    const auto act = r.in.i8() == 0 ? Quests::accept : Quests::handIn;
    act(r.realm, r.player, r.in.i8());
}

void onChat(const Request& r) {
    // A channel outside the three matches no case, and the message is dropped.
    switch (static_cast<Channel>(r.in.i8())) {
        case Channel::Map: return Chat::sayOnMap(r.player, r.in.text());
        case Channel::World: return Chat::sayToWorld(r.realm, r.player, r.in.text());
        case Channel::Private: {
            const int receiver = r.in.i16();
            return Chat::whisper(r.realm, r.player, receiver, r.in.text());
        }
    }
}

void onFriend(const Request& r) {
    const auto step = static_cast<FriendStep>(r.in.i8());
    // Read for every step, so each request must carry this id. For List it is the player's own and
    // gives null. Remove reads a second id and passes that one on without the neighbour test.
    Character* other = r.readNeighbour();
    if (step == FriendStep::Ask && other) Friends::ask(r.player, *other);
    if (step == FriendStep::Accept && other) Friends::accept(r.player, *other);
    if (step == FriendStep::Remove) Friends::remove(r.realm, r.player, r.in.i16());
    if (step == FriendStep::List) r.player.send(GameMessages::friendList(r.player));
}

void onParty(const Request& r) {
    const auto step = static_cast<PartyStep>(r.in.i8());
    // Leave and Disband make no use of the id but still have to carry it, or the reader throws.
    Character* other = r.readNeighbour();
    if (step == PartyStep::Invite && other) Parties::invite(r.realm, r.player, *other);
    if (step == PartyStep::Accept && other) Parties::accept(r.realm, r.player, *other);
    if (step == PartyStep::Kick && other) Parties::kick(r.player, *other);
    if (step == PartyStep::Leave) Parties::leave(r.player);
    if (step == PartyStep::Disband) Parties::disband(r.player);
}

void onTrade(const Request& r) {
    const auto step = static_cast<TradeStep>(r.in.i8());
    Character* other = r.readNeighbour();
    if (step == TradeStep::Invite && other) Trades::invite(r.player, *other);
    if (step == TradeStep::Accept && other) Trades::accept(r.player, *other);
    if (step == TradeStep::Move) {
        // Move comes as step, id, direction and number, six bytes in all; direction 0 offers, any
        // other takes back.
        const auto act = r.in.i8() == 0 ? Trades::offer : Trades::takeBack;
        act(r.player, r.in.i16());
    }
    if (step == TradeStep::Lock) Trades::lock(r.player);
    if (step == TradeStep::Propose) Trades::propose(r.player);
    if (step == TradeStep::Finish) Trades::confirm(r.realm, r.player);
    if (step == TradeStep::Cancel) Trades::cancel(r.player);
}

void onDuel(const Request& r) {
    const auto act = r.in.i8() == 0 ? Duels::challenge : Duels::accept;
    if (Character* other = r.readNeighbour()) act(r.player, *other);
}

// Also the list of what may be asked: a command without a row, such as Op::Move, is refused by
// isKnown().
const std::map<Op, void (*)(const Request&)> kHandlers{
    // The room server hears of these two as well, and acts on them.
    {Op::Leave, ignore},
    {Op::ChangeMap, ignore},
    {Op::PlayerInfo, onPlayerInfo},
    {Op::MonsterInfo, onMonsterInfo},
    {Op::Zones, [](const Request& r) { Travel::listZones(r.realm, r.player); }},
    {Op::ChangeZone, withByte<Travel::changeZone>},
    {Op::Revive, [](const Request& r) { Combat::revive(r.realm, r.player, r.in.i8() == 1); }},
    {Op::Bag, [](const Request& r) { Items::sendBelongings(r.player); }},
    {Op::Item, onUse},
    {Op::TakeOff, [](const Request& r) { Items::takeOff(r.player, r.in.i8()); }},
    {Op::Discard, withByte<Items::discard>},
    {Op::Sell, withByte<Items::sell>},
    {Op::Buy, onBuy},
    {Op::ShopTabs, onShopTabs},
    {Op::Shop, withByte<Items::showShop>},
    {Op::SpendPoints, onSpendPoints},
    {Op::Study, onStudy},
    {Op::Quest, onQuest},
    {Op::Chat, onChat},
    {Op::Friend, onFriend},
    {Op::Party, onParty},
    {Op::Trade, onTrade},
    {Op::Duel, onDuel},
    {Op::Flag, [](const Request& r) { Duels::chooseFlag(r.player, r.in.i8()); }},
};

}  // namespace

// Op::Image has no row because GameSession answers it itself and needs no character for it.
bool isKnown(Op op) {
    return op == Op::Image || kHandlers.contains(op);
}

void handle(Realm& realm, Character& player, Op op, PacketReader& in) {
    kHandlers.at(op)({realm, player, in});
}

}  // namespace standin::GameRequests
