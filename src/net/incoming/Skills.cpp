/*
 * Reads the skill templates with their levels, and later the levels that the player has studied.
 * Templates must come first, because a studied skill is looked up by id and its level is held
 * within the template's range. The first entry of each list has a special part: it is equipped
 * from the templates, and becomes the basic skill of the quick slots from the studied ones.
 */
#include <algorithm>
#include <string>

#include "game/QuickSlot.h"
#include "net/Message.h"
#include "net/effects/SkillEffects.h"
#include "net/incoming/Incoming.h"
#include "platform/Log.h"
#include "windows/character/TabSkill.h"
#include "world/skill/SkillTemplate.h"
#include "world/skill/SkillTemplates.h"

namespace {

SkillEffects::LevelRecord readLevel(myReader& in) {
    // Braced initializers run from left to right, so the fields are read as listed. This order is
    // also the payload's, and moving a line would swap values.
    return {.levelChar = in.readShort(),
            .mphao = in.readShort(),
            .cooldown = in.readInt(),
            .timebuffSkill = in.readInt(),
            .pcSubEffAppear = in.readByte(),
            .tExistSubEff = in.readShort(),
            .usehp = in.readShort(),
            .usemp = in.readShort(),
            .ntargetlv = in.readByte(),
            .rangelv = in.readShort(),
            .dame = in.readShort()};
}

SkillEffects::TemplateRecord readTemplate(myReader& in) {
    SkillEffects::TemplateRecord skill;
    skill.id = in.readByte();
    skill.iconId = in.readShort();
    skill.iconTron = in.readShort();
    skill.name = in.readUTF();
    skill.typeskill = in.readByte();
    skill.description = in.readUTF();
    skill.ntarget = in.readByte();
    skill.typebuffSkill = in.readByte();
    skill.subeff = in.readByte();
    skill.range = in.readShort();
    skill.ideff = in.readShort();
    const int levelCount = in.readByte();
    Log::plain(std::to_string(skill.id) + " SKILL_CHAR nlevel " + std::to_string(levelCount));
    // The level count sizes the list, and each level is then read in place, directly behind the
    // template's own fields.
    skill.levels.resize(levelCount);
    for (auto& level : skill.levels) level = readLevel(in);
    return skill;
}

// The tab may still show a template that a later list has replaced.
void updateShownSkill(int id, int level) {
    const Ref<SkillTemplate> shown = TabSkill::skillIndex;
    if (shown && shown->id == id) shown->level = level;
}

}  // namespace

void Incoming::onSkillTemplates(Message& msg) {
    myReader& in = msg.reader();
    int firstId = 0;
    const int count = in.readShort();
    for (int i = 0; i < count; ++i) {
        const SkillEffects::TemplateRecord skill = readTemplate(in);
        if (i == 0) firstId = skill.id;
        SkillEffects::addTemplate(skill);
    }
    // An empty list still gets here, with firstId at 0.
    SkillEffects::equipFirstSkill(firstId);
}

void Incoming::onStudiedSkills(Message& msg) {
    myReader& in = msg.reader();
    const int count = in.readShort();
    for (int i = 0; i < count; ++i) {
        const std::int8_t id = in.readByte();
        in.readShort();
        const int level = in.readShort();
        if (i == 0) QuickSlot::idSkillCoBan = id;
        // If the tab shows the current template, the limited level written below replaces this
        // one.
        updateShownSkill(id, level);
        const Ref<SkillTemplate> skill = SkillTemplates::get(id);
        // Levels count from 0, so the highest is one below the number of levels: with 10 levels,
        // 12 becomes 9 and 4 stays 4.
        skill->level = std::min(level, skill->nlevelSkill - 1);
    }
    // Loaded last, when the basic skill and all levels are set.
    QuickSlot::loadRmsQuickSlot();
}
