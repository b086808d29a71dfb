/*
 * Links characters into parties: each member shares ownership of one party object, whose list
 * points back at the members, so joining and leaving must change both sides. The first in the list
 * leads. A party begins when an invitation is accepted and is dissolved when its leader goes or
 * only one member would remain.
 */
#include "standin/play/Parties.h"

#include "standin/wire/GameMessages.h"

namespace standin::Parties {
namespace {

constexpr std::size_t kMaxMembers = 5;

// The list has somebody in front as long as a character points to the party, since it starts with
// the inviter and a party of two dissolves instead of shrinking.
bool leads(const Character& player) {
    return player.party && player.party->members.front() == &player;
}

void dissolvePartyOf(const Character& player) {
    // Held here, as the last member to go would take it along.
    const std::shared_ptr<const Party> party = player.party;
    for (Character* member : party->members) {
        member->party = nullptr;
        member->send(Packet(Op::Party).i8(PartyStep::Disband).i16(party->id));
    }
}

}  // namespace

void invite(Realm& realm, Character& player, Character& other) {
    if (other.party) return player.notify(other.name + " is in a party already.");
    other.invitedBy[Invitation::Party] = &player;
    other.send(Packet(Op::Party).i8(PartyStep::Invite).i16(player.id).text(player.name + " invites you to a party."));
    // A companion answers at once, so the invitation has to be noted before this.
    if (other.isCompanion) accept(realm, other, player);
}

void accept(Realm& realm, Character& player, Character& inviter) {
    if (!player.takeInvitation(Invitation::Party, inviter) || player.party) return;
    // Created only now, with the inviter in front, which makes him the leader.
    if (!inviter.party) inviter.party = std::make_shared<Party>(Party{realm.nextId(), {&inviter}});
    if (inviter.party->members.size() == kMaxMembers) return inviter.notify("Your party is full.");
    player.party = inviter.party;
    player.party->members.push_back(&player);
    inviter.notify(player.name + " joins your party.");
    sendMembers(player);
}

void leave(Character& player) {
    const std::shared_ptr<Party> party = player.party;
    if (!party) return;
    if (leads(player) || party->members.size() <= 2) return dissolvePartyOf(player);
    // Sent before he is struck off the list, so that he hears of it too.
    for (const Character* member : party->members) member->send(Packet(Op::Party).i8(PartyStep::Leave).i16(player.id));
    std::erase(party->members, &player);
    player.party = nullptr;
    sendMembers(*party->members.front());
}

void kick(const Character& leader, Character& member) {
    // The check for a leader comes first and rules out two characters without a party, whose null
    // pointers would be equal. A leader who names himself dissolves the party.
    if (leads(leader) && member.party == leader.party) leave(member);
}

void disband(const Character& leader) {
    if (leads(leader)) dissolvePartyOf(leader);
}

std::vector<Character*> nearby(Character& player) {
    if (!player.party) return {&player};
    // A copy, since the filter below must not remove anybody from the party itself.
    std::vector<Character*> members = player.party->members;
    std::erase_if(members, [&](const Character* member) { return member != &player && !player.sees(*member); });
    return members;
}

void sendMembers(const Character& player) {
    if (!player.party) return;
    const Party& party = *player.party;
    for (Character* receiver : party.members) {
        if (!receiver->isPresent()) continue;
        // The client would take a member who is not on its map for its own character.
        const std::vector<Character*> seen = nearby(*receiver);
        Packet out(Op::Party);
        // The leader's id is sent even if he is not among those seen, and the count is that of the
        // filtered list.
        out.i8(PartyStep::Members).i16(party.id).i16(party.members.front()->id).i8(seen.size());
        for (const Character* member : seen) out.i16(member->id).i16(member->level).i16(member->look().front());
        receiver->send(out);
    }
}

}  // namespace standin::Parties
