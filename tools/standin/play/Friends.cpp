/*
 * Records a friendship as one pointer in each character's list. ask leaves an invitation with the
 * other, accept uses it up and adds both entries, and remove takes out both, with a message to
 * each side whose list changed.
 */
#include "standin/play/Friends.h"

#include <algorithm>

#include "standin/wire/GameMessages.h"

namespace standin::Friends {
namespace {

// The list's count is a signed byte.
constexpr std::size_t kMaxFriends = 127;

void add(Character& player, Character& other) {
    // Accepting someone who is already on the list changes nothing and sends nothing.
    if (std::count(player.friends.begin(), player.friends.end(), &other) > 0) return;
    if (player.friends.size() == kMaxFriends) player.friends.erase(player.friends.begin());
    player.friends.push_back(&other);
    player.send(Packet(Op::Friend).i8(FriendStep::Accept).i16(other.id));
    player.send(GameMessages::friendList(player));
}

void forget(Character& player, Character& other) {
    if (std::erase(player.friends, &other) == 0) return;
    player.send(Packet(Op::Friend).i8(FriendStep::Remove).i16(other.id).i16(other.id));
}

}  // namespace

void ask(Character& player, Character& other) {
    // There is one place for each kind of invitation, so a later asker replaces an earlier one who
    // has had no answer.
    other.invitedBy[Invitation::Friendship] = &player;
    other.send(Packet(Op::Friend).i8(FriendStep::Ask).i16(player.id).text(player.name + " wants to be your friend."));
    // Must follow the line that stores the invitation, since accept refuses without it.
    if (other.isCompanion) accept(other, player);
}

void accept(Character& player, Character& asker) {
    if (!player.takeInvitation(Invitation::Friendship, asker)) return;
    add(player, asker);
    add(asker, player);
    asker.notify(player.name + " is your friend.");
}

void remove(Realm& realm, Character& player, int friendId) {
    Character* other = realm.withId(friendId);
    if (!other) return;
    // The two sides are handled apart, so an entry found on only one of them is still removed.
    forget(player, *other);
    forget(*other, player);
}

}  // namespace standin::Friends
