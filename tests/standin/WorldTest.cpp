/*
 * Checks which world descriptions the parser takes. A minimal JSON world serves as the base: it
 * must pass as it stands, and each refusal case changes one thing in a fresh copy, so a refusal
 * can be put down to that change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "standin/World.h"

namespace standin {
namespace {

using nlohmann::json;

// The least that the servers accept.
json smallWorld() {
    return json::parse(R"({
        "rules": {"worn": [0]},
        "companion": {"name": "Pip", "tips": ["Mind the boars."]},
        "items": [{"id": 0, "name": "Stick", "type": 4}],
        "monsters": [],
        "villagers": [{"id": 1, "name": "Elder"}],
        "maps": [{"id": 0, "name": "Village"}],
        "skills": [{"id": 0, "name": "Swing", "levels": [{}, {}]}],
        "shops": [],
        "quests": []
    })");
}

// Numbering replaces the copied ids with 0, 1, 2 and so on. Sixteen skills thus have no gap or
// duplicate, and their number is the only thing to refuse. Shops and quests are copied without
// ids.
json copies(const json& entry, int count, bool numbered) {
    json list = json::array();
    for (int i = 0; i < count; ++i) {
        list.push_back(entry);
        if (numbered) list.back()["id"] = i;
    }
    return list;
}

TEST(World, TakesASmallWorldAndTheBuiltInOne) {
    EXPECT_EQ(World::parse(smallWorld().dump()).skills.size(), 1);
    EXPECT_NO_THROW(World::builtIn());
}

TEST(World, RefusesOneThatTheClientCouldNotPlay) {
    const struct {
        const char* what;
        std::function<void(json&)> spoil;
    } cases[] = {
        {"item 0 is no weapon", [](json& w) { w["items"][0]["type"] = 22; }},
        {"a shop sells what is not there", [](json& w) { w["shops"] = json::parse(R"([{"items": [5]}])"); }},
        {"skills with a gap", [](json& w) { w["skills"][0]["id"] = 1; }},
        {"a skill of one level", [](json& w) { w["skills"][0]["levels"] = json::parse("[{}]"); }},
        {"sixteen skills", [](json& w) { w["skills"] = copies(w["skills"][0], 16, true); }},
        {"six shops", [](json& w) { w["shops"] = copies(json::object(), 6, false); }},
        {"129 quests",
         [](json& w) { w["quests"] = copies(json::parse(R"({"giver": 1, "receiver": 1})"), 129, false); }},
        {"villager 13", [](json& w) { w["villagers"][0]["id"] = 13; }},
        {"no map", [](json& w) { w["maps"] = json::array(); }},
    };
    for (const auto& c : cases) {
        json world = smallWorld();
        c.spoil(world);
        // Only a runtime_error counts. The JSON library's own exceptions do not derive from it, so
        // one that escaped the parser would fail the case.
        EXPECT_THROW(World::parse(world.dump()), std::runtime_error) << c.what;
    }
}

}  // namespace
}  // namespace standin
