/*
 * Holds the skill templates in one static table under their own ids, so all users of it share one
 * set.
 */
#pragma once

#include "core/Ref.h"
#include "core/mHashtable.h"
#include "world/skill/SkillTemplate.h"

class SkillTemplates {
public:
    static inline mHashtable<int, Ref<SkillTemplate>> hSkilltemplate;

    static void add(const Ref<SkillTemplate>& it) { hSkilltemplate.put(it->id, it); }
    static Ref<SkillTemplate> get(int id) { return hSkilltemplate.get(id); }
    static int GetSizeAllSkill() { return hSkilltemplate.size(); }
};
