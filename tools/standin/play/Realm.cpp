/*
 * Sets up the places from the world's description, then serves as clock, task queue, dice and
 * directory for the rules. Tasks run only when runDueTasks is called, so a delay is the least time
 * that passes, not an exact one.
 */
#include "standin/play/Realm.h"

namespace standin {

Realm::Realm(World described, std::function<std::int64_t()> clock, std::uint32_t seed)
    : world(std::move(described)), clock_(std::move(clock)), random_(seed) {
    for (const auto& [id, map] : world.maps) {
        Place place;
        place.map = &map;
        for (const Map::Spot& spot : map.monsters) {
            const MonsterKind& kind = world.monsters.at(spot.id);
            // The size before the insertion becomes the id, which keeps a monster's id equal to
            // its position.
            place.monsters.push_back({static_cast<int>(place.monsters.size()), &kind, spot.x, spot.y, kind.health});
        }
        // The finished place is copied once per zone, its own zone number serving as the counter:
        // 3 zones give copies 0, 1 and 2, each with monsters of its own.
        for (; place.zone < world.rules.zones; ++place.zone) places.push_back(place);
    }
}

void Realm::after(int milliseconds, std::function<void()> task) {
    // Tasks due at the same moment keep the order in which they were added.
    tasks_.emplace(now() + milliseconds, std::move(task));
}

// A task leaves the queue before it runs, so it may add others; one that is due already runs in
// the same call.
void Realm::runDueTasks() {
    while (!tasks_.empty() && tasks_.begin()->first <= now()) tasks_.extract(tasks_.begin()).mapped()();
}

int Realm::roll(int low, int high) {
    // The standard distributions differ between libraries, and a seed should mean the same everywhere.
    return low + static_cast<int>(random_() % (high - low + 1));
}

Character& Realm::addCharacter(const std::string& name, const Look& look) {
    // Ids start at 1 and follow the order of the list, which withId relies on when it subtracts 1.
    Character& character = characters.emplace_back(world, static_cast<int>(characters.size()) + 1, name, look);
    character.place = &village();
    return character;
}

Character* Realm::withId(int id) {
    return id >= 1 && id <= std::ssize(characters) ? &characters[id - 1] : nullptr;
}

Character* Realm::named(const std::string& name) {
    for (Character& character : characters) {
        if (character.name == name) return &character;
    }
    return nullptr;
}

Place* Realm::place(int mapId, int zone) {
    for (Place& place : places) {
        if (place.map->id == mapId && place.zone == zone) return &place;
    }
    return nullptr;
}

}  // namespace standin
