#pragma once

#include <cstdint>

#include "core/Array.h"
#include "core/Ref.h"
#include "core/mVector.h"

class Char;

class Party {
public:
    static inline mVector<Ref<Char>> vCharinParty;
    static inline Ref<Party> instance;
    static inline std::int16_t idleader = 0;

    static Ref<Party> gI();

    Party() = default;
    // Rebuilds vCharinParty from a party report.
    Party(std::int16_t partyid, const Array<std::int16_t>& idmember, std::int16_t leaderId,
          const Array<std::int16_t>& lv, const Array<std::int16_t>& idhead);

    // The own character leads the party.
    bool isLeader = false;
    // Whose invitation is waiting for an answer.
    std::int16_t charId = 0;
};
