#pragma once

#include <cstdint>
#include <string>

#include "core/Array.h"

// What either server's skill list does to the world.
namespace SkillEffects {

struct LevelRecord {
    std::int16_t levelChar = 0, mphao = 0;
    int cooldown = 0, timebuffSkill = 0;
    std::int8_t pcSubEffAppear = 0;
    std::int16_t tExistSubEff = 0, usehp = 0, usemp = 0;
    std::int8_t ntargetlv = 0;
    std::int16_t rangelv = 0, dame = 0;
};

struct TemplateRecord {
    std::int8_t id = 0;
    std::int16_t iconId = 0, iconTron = 0;
    std::string name, description;
    std::int8_t typeskill = 0, ntarget = 0, typebuffSkill = 0, subeff = 0;
    std::int16_t range = 0, ideff = 0;
    Array<LevelRecord> levels;
};

void addTemplate(const TemplateRecord& record);
// Ends a list: puts the skill into the first quick slot, and saves the slots only if the player has none saved.
void equipFirstSkill(int id);

}  // namespace SkillEffects
