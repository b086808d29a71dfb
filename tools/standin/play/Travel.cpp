/*
 * Takes characters from place to place and keeps each place's list of those present in step with
 * what the clients show. A journey has two halves: headFor takes the player out of the old place
 * and marks him as loading, and his client's first report from the sky makes reportPosition call
 * arrive, which puts him on the new list. Joining a map, a pushed map change and a change of zone
 * differ in the message that follows headFor. Details about the others come later, from a task
 * that appear sets. Leaving undoes the arrival and also ends trades and duels.
 */
#include "standin/play/Travel.h"

#include <algorithm>
#include <utility>

#include "standin/play/Combat.h"
#include "standin/play/Companion.h"
#include "standin/play/Duels.h"
#include "standin/play/Parties.h"
#include "standin/play/Quests.h"
#include "standin/play/Trades.h"
#include "standin/wire/GameMessages.h"
#include "standin/wire/GameSession.h"
#include "standin/wire/RoomMessages.h"

namespace standin::Travel {
namespace {

// The client drops everybody into a map at this x, from above this height, which nobody reaches again.
constexpr int kEntryX = 200;
constexpr int kSkyY = 200;
constexpr int kMaxCoordinate = 32767;
// The two connections keep no order between them, and details are lost on a client that has not met their owner.
constexpr int kDetailsDelay = 400;
constexpr std::size_t kPlayersPerCrowdLevel = 2;
constexpr std::size_t kHighestCrowdLevel = 2;

void headFor(Character& player, Place& place) {
    // A change of zone or one pushed by the game server keeps the client's room, and so its list of users.
    for (const Character* other : player.place->present) {
        if (other != &player && player.isPresent()) player.send(RoomFrame::userLeft(other->user));
    }
    // Needs the old place, whose list it shortens and whose people it tells, so it must run before
    // the place is replaced. It also marks him as away, so loading is set after it.
    leave(player);
    player.place = &place;
    player.presence = Presence::Loading;
    // Where he is taken to be until his client reports a position.
    player.x = kEntryX;
    player.y = place.map->floor;
}

void join(Character& player, Place& place) {
    headFor(player, place);
    player.send(RoomMessages::roomJoined(player));
    player.send(RoomMessages::vitals(player));
}

void introduce(const Character& newcomer, const Character& to) {
    // The first frame adds him, the second places him.
    to.send(RoomMessages::entered(newcomer));
    to.send(RoomMessages::moved(newcomer));
}

void describe(const Character& character, const Character& to) {
    to.send(GameMessages::playerInfo(character));
    to.send(GameMessages::flag(character));
    if (!character.isAlive()) to.send(RoomMessages::died(character));
}

void exchangeDetails(const Character& character) {
    // He may have left since the task was set. If he has moved on and arrived elsewhere, the
    // details are those of his present place.
    if (!character.isPresent()) return;
    for (const Character* other : character.place->present) {
        if (other == &character) continue;
        describe(*other, character);
        describe(character, *other);
    }
    Parties::sendMembers(character);
}

void furnish(Realm& realm, Character& player) {
    player.send(GameMessages::villagers(*player.place->map));
    player.send(GameMessages::flag(player));
    Quests::sendLists(realm, player);
    Combat::showMonsters(realm, player);
}

void arrive(Realm& realm, Character& player) {
    // Comes first, as it marks him present and puts him on the list; what furnish sends is for a
    // map he stands in.
    appear(realm, player);
    furnish(realm, player);
    for (const Loot& loot : player.place->loot) player.send(RoomMessages::dropped(loot));
    // The client shows a map's name only after a map change of the game server.
    player.notify(player.place->map->name);
    // Sets the mark and returns its old value, so the banner and the companion's greeting come
    // with the first arrival only.
    if (std::exchange(player.welcomed, true)) return;
    player.send(Packet(Op::Banner).text(realm.world.rules.welcome));
    Companion::greet(realm, player);
}

}  // namespace

void start(Realm& realm, Character& player) {
    // Whoever was dead when he left starts again in the village with full strength; others return
    // to the map they were on.
    if (!player.isAlive()) {
        player.restoreFully();
        player.place = &realm.village();
    }
    // The client does not learn its zone from a join, and starts with the first.
    Place& place = *realm.place(player.place->map->id, 0);
    join(player, place);
    player.send(RoomMessages::skills(realm.world));
    player.send(RoomMessages::itemKinds(realm.world));
    player.send(RoomMessages::monsters(place));
    Quests::sendListsToRoom(realm, player);
}

void greetOnGameServer(Realm& realm, Character& player) {
    player.send(GameMessages::itemKinds(realm.world));
    player.send(GameMessages::mapNames(realm.world));
    player.send(GameMessages::villagerKinds(realm.world));
    player.send(GameMessages::skills(realm.world));
    player.send(GameMessages::studiedSkills(player));
    player.send(GameMessages::profile(player));
    player.send(RoomMessages::vitals(player));
    // If he reached his map before the game server greeted him, what arrive sent about it is
    // repeated here.
    if (player.isPresent()) furnish(realm, player);
}

// The character stays in the realm and keeps its place, from which start takes the map next time.
void quit(Character& player) {
    if (player.game) player.game->unbind();
    player.room = nullptr;
    leave(player);
    Parties::leave(player);
    player.flag = kNone;
    player.invitedBy.clear();
}

void changeMap(Realm& realm, Character& player, int mapId) {
    // The zone number carries over to the new map.
    Place* place = realm.place(mapId, player.place->zone);
    if (!place) return player.send(RoomFrame::joinRefused("no such map"));
    // Struck down in the exit: the client enters every map on its feet.
    if (!player.isAlive()) player.restore(1, 0);
    join(player, *place);
    player.send(RoomMessages::monsters(*place));
}

void pushMapChange(Realm& realm, Character& player, int mapId) {
    Place* place = realm.place(mapId, player.place->zone);
    // The message goes over the game connection, so without one the player must stay where he is
    // instead of waiting as loading.
    if (!place || !player.game) return;
    headFor(player, *place);
    player.send(GameMessages::mapChange(player));
}

void listZones(Realm& realm, const Character& player) {
    Packet out(Op::Zones);
    out.i8(realm.world.rules.zones);
    for (const Place& place : realm.places) {
        if (place.map == player.place->map) {
            // The levels carry no zone number, so their order counts: the realm builds each map's
            // places from zone 0 up. One player present gives level 0, two or three give 1, and
            // four or more give 2.
            out.i8(std::min(place.present.size() / kPlayersPerCrowdLevel, kHighestCrowdLevel));
        }
    }
    player.send(out);
}

void changeZone(Realm& realm, Character& player, int zone) {
    Place* place = realm.place(player.place->map->id, zone);
    // Someone still loading cannot change zone, nor can the dead.
    if (!place || !player.isPresent() || !player.isAlive()) return;
    headFor(player, *place);
    player.send(Packet(Op::ChangeZone).i8(zone).i16(player.x).i16(player.y));
}

void reportPosition(Realm& realm, Character& player, int x, int y) {
    // Heights grow downwards. While he is loading, a y of 150 means that the client has dropped
    // him into the map; once he is present it is ignored. Lower down, a report moves him only if
    // he is present.
    if (y < kSkyY) {
        if (player.presence == Presence::Loading) arrive(realm, player);
    } else if (player.isPresent()) {
        // Only the upper limit of y needs a check, as the test above has ruled out anything below
        // 200.
        moveTo(player, std::clamp(x, 0, kMaxCoordinate), std::min(y, kMaxCoordinate));
    }
}

void appear(Realm& realm, Character& character) {
    for (const Character* other : character.place->present) {
        introduce(*other, character);
        introduce(character, *other);
    }
    // Joins the list after the loop, so he is not introduced to himself.
    character.place->present.push_back(&character);
    character.presence = Presence::Present;
    // The reference lasts until the task runs, because characters stay in the realm's deque.
    realm.after(kDetailsDelay, [&character] { exchangeDetails(character); });
}

void moveTo(Character& character, int x, int y) {
    character.x = x;
    character.y = y;
    // Everybody in the place is told except himself.
    character.place->send(RoomMessages::moved(character), &character);
}

void leave(Character& character) {
    // Trade and duel end even for someone who is not present, so these two come before the early
    // return.
    Trades::cancel(character);
    Duels::end(character);
    // Read before the mark changes. A second call finds him away and tells nobody twice.
    const bool wasPresent = character.isPresent();
    character.presence = Presence::Away;
    if (!wasPresent) return;
    // Off the list before the message goes out, so he does not hear of his own leaving.
    std::erase(character.place->present, &character);
    character.place->send(RoomFrame::userLeft(character.user));
    Parties::sendMembers(character);
}

}  // namespace standin::Travel
