/*
 * Runs a trade between two characters, each holding a record of his own that points to the other;
 * the two records open and close together. Offers are slot numbers, not items, and nothing changes
 * hands until the end. Locking freezes a side's offer, and confirming counts only once both are
 * locked. The second confirmation works out both new bags and either swaps them in or calls the
 * trade off.
 */
#include "standin/play/Trades.h"

#include <algorithm>

#include "standin/play/Items.h"
#include "standin/wire/GameMessages.h"

namespace standin::Trades {
namespace {

constexpr std::size_t kOfferSlots = 8;
constexpr int kAdded = 0;
constexpr int kTakenBack = 1;

Packet step(TradeStep step) {
    return Packet(Op::Trade).i8(step);
}

void sendToBoth(const Character& player, const Packet& packet) {
    player.send(packet);
    player.trade->partner->send(packet);
}

bool bothLocked(const Character& player) {
    // The partner's record needs no check, since it is open whenever this one is.
    return player.trade && player.trade->locked && player.trade->partner->trade->locked;
}

void open(Character& player, Character& partner) {
    player.trade.emplace().partner = &partner;
    player.send(step(TradeStep::Accept).i16(partner.id));
}

std::optional<Bag> bagAfterTrade(const Character& player) {
    const Character& partner = *player.trade->partner;
    Bag bag = player.bag;
    // Own offers leave first, so their slots can take what comes in. This relies on take leaving
    // the numbers of the other slots alone.
    for (int slot : player.trade->offer) bag.take(slot, bag.count(slot));
    for (int slot : partner.trade->offer) {
        // One stack without room spoils the whole trade; the real bags are untouched, as only the
        // copy has changed.
        if (!bag.add(*partner.bag.item(slot), partner.bag.count(slot))) return std::nullopt;
    }
    return bag;
}

void finish(Realm& realm, Character& player, const Bag& bag) {
    player.trade.reset();
    // The companion's gift never runs out.
    if (!player.isCompanion) player.bag = bag;
    player.send(step(TradeStep::Finish));
    player.notify("The trade is done.");
    Items::bagChanged(realm, player);
}

void callOff(Character& player, const Character& by, const std::string& reason) {
    player.trade.reset();
    player.send(step(TradeStep::Cancel).i16(by.id).text(reason));
}

}  // namespace

void invite(Character& player, Character& other) {
    if (!player.isFree() || !other.isFree()) return player.notify(other.name + " cannot trade now.");
    other.invitedBy[Invitation::Trade] = &player;
    other.send(step(TradeStep::Invite).i16(player.id).text(player.name + " wants to trade with you."));
    if (other.isCompanion) accept(other, player);
}

void accept(Character& player, Character& inviter) {
    if (!player.takeInvitation(Invitation::Trade, inviter) || !player.isFree() || !inviter.isFree()) return;
    open(player, inviter);
    open(inviter, player);
    if (!player.isCompanion) return;
    // The companion offers its first slot, locks and agrees at once, leaving the rest to the
    // player. It sets the mark itself because confirm would refuse until the player has locked
    // too.
    offer(player, 0);
    lock(player);
    player.trade->confirmed = true;
}

void offer(Character& player, int slot) {
    const ItemKind* item = player.bag.item(slot);
    if (!item || !player.trade || player.trade->locked) return;
    std::vector<int>& offered = player.trade->offer;
    // A slot may be offered once only, or the partner would receive the same stack twice.
    if (offered.size() == kOfferSlots || std::count(offered.begin(), offered.end(), slot) > 0) return;
    offered.push_back(slot);
    sendToBoth(player, step(TradeStep::Move).i8(0).i8(kAdded).i16(player.id).i16(slot).i16(item->id));
}

void takeBack(Character& player, int slot) {
    // Nothing erased means the slot was not on offer, and nobody is told.
    if (!player.trade || player.trade->locked || std::erase(player.trade->offer, slot) == 0) return;
    sendToBoth(player, step(TradeStep::Move).i8(0).i8(kTakenBack).i16(player.id).i16(slot));
}

void lock(Character& player) {
    if (!player.trade) return;
    player.trade->locked = true;
    sendToBoth(player, step(TradeStep::Lock).i16(player.id));
}

void propose(Character& player) {
    if (!bothLocked(player)) return;
    for (const Character* side : {&player, player.trade->partner}) {
        // Whoever has agreed already is not asked again, so with a companion only the player is.
        if (side->trade->confirmed) continue;
        side->send(step(TradeStep::Propose).i16(side->trade->partner->id).text(" is ready. Close the deal?"));
    }
}

void confirm(Realm& realm, Character& player) {
    if (!bothLocked(player)) return;
    player.trade->confirmed = true;
    // Fetched now, as the record that leads to the partner is wiped when the trade ends.
    Character& partner = *player.trade->partner;
    if (!partner.trade->confirmed) return;
    // Both bags are worked out before either side finishes: each result needs both bags and both
    // offers, and finish replaces the one and wipes the other.
    const auto ownBag = bagAfterTrade(player), partnersBag = bagAfterTrade(partner);
    if (ownBag && partnersBag) {
        finish(realm, player, *ownBag);
        finish(realm, partner, *partnersBag);
    } else {
        // Names the side without room. If neither has any, it is the one who confirmed last.
        for (Character* side : {&player, &partner}) callOff(*side, ownBag ? partner : player, " has no room for it.");
    }
}

void cancel(Character& player) {
    if (!player.trade) return;
    // The partner goes first, since he is reached through the player's own record. Only he gets
    // the message.
    callOff(*player.trade->partner, player, " has called the trade off.");
    player.trade.reset();
}

}  // namespace standin::Trades
