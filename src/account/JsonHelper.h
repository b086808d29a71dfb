#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Reads a JSON array that is wrapped in an object, under the key "Items".
struct JsonHelper {
    template <class T>
    struct Wrapper {
        std::vector<T> Items;

        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Wrapper, Items)
    };

    // A missing key leaves its field as it starts. Throws for bad JSON, or a value that its field cannot hold.
    template <class T>
    static std::vector<T> FromJson(const std::string& json) {
        return nlohmann::json::parse(json).get<Wrapper<T>>().Items;
    }
};
