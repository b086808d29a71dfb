#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "standin/World.h"
#include "standin/play/Bag.h"

struct RoomFrame;

namespace standin {

class GameSession;
class RoomSession;
struct Character;
struct Packet;
struct Place;

enum class Invitation { Friendship, Party, Trade, Duel };

// Away is also where a player is between leaving one map and asking for the next.
enum class Presence { Away, Loading, Present };

struct Party {
    int id = 0;
    // The leader comes first.
    std::vector<Character*> members;
};

struct TradeSide {
    Character* partner = nullptr;
    // Bag slots; the items stay in the bag until the end.
    std::vector<int> offer;
    bool locked = false;
    bool confirmed = false;
};

// A player's character, or the companion. It lives as long as the servers, so pointers to it stay good.
struct Character {
    Character(const World& world, int id, std::string name, Look look);

    // Without and with what is worn.
    int own(int attribute) const;
    int bonus(int attribute) const;
    int total(int attribute) const { return own(attribute) + bonus(attribute); }
    int experienceNeeded() const { return level * rules.experiencePerLevel; }
    int experiencePercent() const { return experience * 100 / experienceNeeded(); }
    Look look() const;
    // Each stays within the maximum.
    void restore(int healthGain, int manaGain);
    void restoreFully() { restore(total(kHealth), total(kMana)); }

    bool isAlive() const { return health > 0; }
    bool isFree() const { return isAlive() && !trade && !opponent; }
    bool isOnline() const { return room || isCompanion; }
    bool isPresent() const { return presence == Presence::Present; }
    bool sees(const Character& other) const { return isPresent() && other.isPresent() && place == other.place; }
    // Uses the invitation up; false if that character has not made it.
    bool takeInvitation(Invitation kind, const Character& from);

    // Each does nothing while that connection is missing.
    void send(const RoomFrame& frame) const;
    void send(const Packet& packet) const;
    void notify(const std::string& text) const;

    const Rules& rules;
    const int id;
    const std::string name;
    const Look ownLook;
    int profession = 0;
    int country = 0;
    int gender = 0;
    bool isCompanion = false;

    int level = 1;
    int experience = 0;
    int freePoints = 0;
    Attributes spentPoints{};
    // By skill id, counted from 0.
    std::map<int, int> skillLevels{{0, 0}};
    int health = 0;
    int mana = 0;
    int coins = 0;
    int gold = 0;
    Bag bag;
    std::array<const ItemKind*, kWornSlots> worn{};

    int quest = 0;
    bool questTaken = false;
    int questKills = 0;

    RoomSession* room = nullptr;
    GameSession* game = nullptr;
    // The id that room frames know him by.
    int user = 0;
    Presence presence = Presence::Away;
    Place* place = nullptr;
    int x = 0;
    int y = 0;
    bool welcomed = false;
    std::int64_t recoversAt = 0;

    int flag = kNone;
    std::map<Invitation, const Character*> invitedBy;
    std::vector<Character*> friends;
    std::shared_ptr<Party> party;
    std::optional<TradeSide> trade;
    Character* opponent = nullptr;
};

}  // namespace standin
