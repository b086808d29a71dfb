/*
 * Holds the world, the accounts, the characters and the places, with the clock and the random
 * numbers that drive them. Other code keeps plain pointers to these characters and places, so they
 * must stay where they are in memory.
 */
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "standin/World.h"
#include "standin/play/Character.h"
#include "standin/play/Place.h"

namespace standin {

struct Account {
    std::string password;
    std::vector<Character*> characters;
};

// The state that both servers share. The topics beside it in this folder hold the rules.
class Realm {
public:
    // The clock has to count in milliseconds, since after adds its delay to it.
    Realm(World world, std::function<std::int64_t()> clock, std::uint32_t seed);
    // A copy's places would still point into the first realm's world.
    Realm(const Realm&) = delete;
    Realm& operator=(const Realm&) = delete;

    std::int64_t now() const { return clock_(); }
    void after(int milliseconds, std::function<void()> task);
    void runDueTasks();

    // Both bounds included.
    int roll(int low, int high);
    // A roll from 1 to 100 makes 0 percent never happen and 100 percent always.
    bool chance(int percent) { return roll(1, 100) <= percent; }
    int nextId() { return ++lastId_; }

    Character& addCharacter(const std::string& name, const Look& look);
    // Null when there is none.
    Character* withId(int id);
    Character* named(const std::string& name);
    Place* place(int mapId, int zone);
    // Takes the map with the lowest key. The result is not checked, so the world needs at least
    // one map and the zone must exist.
    Place& village(int zone = 0) { return *place(world.maps.begin()->first, zone); }

    const World world;
    std::map<std::string, Account> accounts;
    // A deque, as adding at its end leaves pointers to earlier characters valid.
    std::deque<Character> characters;
    std::deque<Place> places;

    struct {
        Character* self = nullptr;
        std::int64_t actsAt = 0;
        std::size_t tipsGiven = 0;
    } companion;

private:
    std::function<std::int64_t()> clock_;
    std::multimap<std::int64_t, std::function<void()>> tasks_;
    std::mt19937 random_;
    int lastId_ = 0;
};

}  // namespace standin
