#pragma once

#include <cstdint>
#include <string>

class NpcTemplate {
public:
    // The typeKhu of a sign post that shows the zone's number.
    static constexpr std::int8_t kZoneSign = -1;

    int npcTemplateId = 0;
    int idavatar = 0;
    std::string name;
    int headId = 0, bodyId = 0, legId = 0;
    std::int8_t typeKhu = 0;
    std::string contendChat;
};
