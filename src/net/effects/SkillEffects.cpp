/*
 * Turns decoded skill records into templates, and ends a skill list by filling the first quick
 * slot. The skill for that slot is looked up in the table that addTemplate fills, so the templates
 * have to be added before equipFirstSkill is called.
 */
#include "net/effects/SkillEffects.h"

#include "core/Rms.h"
#include "game/QuickSlot.h"
#include "world/character/Char.h"
#include "world/skill/SkillTemplate.h"
#include "world/skill/SkillTemplates.h"

namespace {

// The arrays of the skill must already have room at this index, as one level is spread over eleven
// of them at the same position.
void setLevel(SkillTemplate& skill, int index, const SkillEffects::LevelRecord& level) {
    skill.levelChar[index] = level.levelChar;
    skill.mphao[index] = level.mphao;
    skill.cooldown[index] = level.cooldown;
    skill.timebuffSkill[index] = level.timebuffSkill;
    skill.pcSubEffAppear[index] = level.pcSubEffAppear;
    skill.tExistSubEff[index] = level.tExistSubEff;
    skill.usehp[index] = level.usehp;
    skill.usemp[index] = level.usemp;
    skill.ntargetlv[index] = level.ntargetlv;
    skill.rangelv[index] = level.rangelv;
    skill.dame[index] = level.dame;
}

}  // namespace

void SkillEffects::addTemplate(const TemplateRecord& record) {
    const auto skill = makeRef<SkillTemplate>(record.id, record.name, record.iconId, record.typeskill, record.ntarget,
                                              record.typebuffSkill, record.subeff, record.range, record.description);
    skill->ideff = record.ideff;
    skill->iconTron = record.iconTron;
    // Has to come before the loop that fills the levels. The count is narrowed to 8 bits, so it
    // must not exceed 127.
    skill->khoitaoLevel(static_cast<std::int8_t>(record.levels.size()));
    for (int i = 0; i < record.levels.size(); ++i) setLevel(*skill, i, record.levels[i]);
    SkillTemplates::add(skill);
}

void SkillEffects::equipFirstSkill(int id) {
    // An empty list names a skill that may not exist.
    if (SkillTemplates::get(id)) Char::myChar()->mQuickslot[0]->setIsSkill(id, false);
    if (!Rms::loadRMS(QuickSlot::kRecord)) QuickSlot::SaveRmsQuickSlot();
}
