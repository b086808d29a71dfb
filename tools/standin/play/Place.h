#pragma once

#include <cstdint>
#include <vector>

#include "standin/play/Character.h"

namespace standin {

// How far from its spot the client lets a monster pace. Here it never moves.
inline constexpr int kMonsterPace = 20;

struct Monster {
    bool isAlive() const { return health > 0; }

    // Its position in the place's list.
    int id = 0;
    const MonsterKind* kind = nullptr;
    int x = 0;
    int y = 0;
    int health = 0;
    Character* target = nullptr;
    // When it next strikes or, if dead, returns.
    std::int64_t actsAt = 0;
};

struct Loot {
    int id = 0;
    const ItemKind* item = nullptr;
    int x = 0;
    int y = 0;
    std::int64_t goneAt = 0;
};

// One zone of one map.
struct Place {
    Monster* monster(int id) { return id >= 0 && id < std::ssize(monsters) ? &monsters[id] : nullptr; }

    template <class Message>
    void send(const Message& message, const Character* except = nullptr) const {
        for (const Character* character : present) {
            if (character != except) character->send(message);
        }
    }

    const Map* map = nullptr;
    int zone = 0;
    std::vector<Monster> monsters;
    std::vector<Loot> loot;
    int lastLootId = 0;
    // Those whose client shows the map; it drops what it hears earlier.
    std::vector<Character*> present;
};

}  // namespace standin
