#pragma once

#include <cstdint>

#include "core/Ref.h"

class SkillTemplate;

// A learned skill. The servers keep the level in the template instead, so none is ever made.
class Skill {
public:
    // The stances of a skill animation.
    static constexpr int ATT_STAND = 0, ATT_FLY = 1;

    Ref<SkillTemplate> template_;
    std::int16_t skillId = 0;
    int point = 0, level = 0, coolDown = 0;
    std::int64_t lastTimeUseThisSkill = 0;
    int dx = 0, dy = 0, maxFight = 0, manaUse = 0;
    bool paintCanNotUseSkill = false;
};
