#pragma once

#include <cstdint>
#include <string>

#include "core/Array.h"

// One of the own character's hot-bar slots: the attack button, then the four skill buttons.
class QuickSlot {
public:
    static constexpr int kCount = 5;
    static constexpr const char* kRecord = "quickslot";
    static constexpr std::int8_t TYPE_NONE = -1, TYPE_SKILL = 1, TYPE_ITEM = 2, TYPE_POTION = 2;

    // The skill of each slot as last loaded or saved.
    static inline Bytes idSkillGan = Bytes(kCount, -1);
    // The basic skill.
    static inline std::int8_t idSkillCoBan = -1;

    static void SaveRmsQuickSlot();
    static void loadRmsQuickSlot();

    // Throws when the skill has no template. A running cooldown goes on.
    void setIsSkill(int skillId, bool isBuff);
    void startCoolDown();
    bool canUse() const;
    bool canfight() const { return quickslotType == TYPE_SKILL && canUse(); }
    bool isEnoughtMp() const;
    std::string gettimeCooldown() const;

    std::int8_t quickslotType = TYPE_NONE;
    std::int8_t idSkill = -1;
    int ideff = 0;
    int mp = 0;
    // Seconds.
    int cooldown = 0;
    // When the cooldown ends.
    std::int64_t timewait = 0;
};
