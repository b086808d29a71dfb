#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// One character of the account's list.
struct CharDBO {
    int id = 0;
    std::string charname;
    std::int16_t lastLv = 0;
    // `hephai` is the country.
    std::uint8_t gender = 0, hephai = 0, charclass = 0;
    // The part ids of head, body and legs, joined by commas.
    std::string part_info;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CharDBO, id, charname, lastLv, gender, hephai, charclass, part_info)
