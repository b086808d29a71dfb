#pragma once

#include <cstdint>
#include <string>

#include "core/Array.h"

class SkillTemplate {
public:
    SkillTemplate(std::int8_t id, std::string name, int idIcon, std::int8_t typeskill, std::int8_t ntarget,
                  std::int8_t typebuffSkill, std::int8_t subEff, std::int16_t range, const std::string& des);

    // Makes every per-level table anew, filled with 0.
    void khoitaoLevel(std::int8_t levels);
    // A level outside the tables counts as the first, and a skill without levels answers 0.
    int getCoolDown(int skillLevel) const { return cooldown.valueOr(skillLevel, cooldown.valueOr(0)); }
    int getRange(int skillLevel) const { return rangelv.valueOr(skillLevel, rangelv.valueOr(0)); }
    int getManaCost(int skillLevel) const { return mphao.valueOr(skillLevel, mphao.valueOr(0)); }

    std::int8_t id = 0;
    std::string name;
    int iconId = 0, iconTron = 0;
    // The slot of its animation in GameScr::sks.
    int ideff = 0;
    Array<std::string> description;
    std::int8_t typeskill = 0, ntarget = 0, typebuffSkill = 0, subeff = 0;
    int range = 0;
    static constexpr int kNotLearned = -1;
    // An index into the tables below, or kNotLearned.
    int level = kNotLearned;

    std::int8_t nlevelSkill = 0;
    Array<std::int16_t> levelChar, mphao, tExistSubEff, usehp, usemp, rangelv, dame;
    // Cooldowns are in seconds.
    Array<int> cooldown, timebuffSkill;
    Array<std::int8_t> pcSubEffAppear, ntargetlv;
};
