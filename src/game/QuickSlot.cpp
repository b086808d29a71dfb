/*
 * Fills the hot-bar slots from learned skills, times their cooldowns and stores the layout.
 * loadRmsQuickSlot puts a stored id into a slot only if that skill is learned, and setIsSkill
 * copies mana cost, cooldown and animation from the template at its present level. These copies do
 * not follow a later change of level by themselves.
 */
#include "game/QuickSlot.h"

#include <algorithm>

#include "core/Rms.h"
#include "core/mSystem.h"
#include "platform/Log.h"
#include "world/character/Char.h"
#include "world/skill/SkillTemplate.h"
#include "world/skill/SkillTemplates.h"

namespace {

constexpr std::int8_t kNoSkill = -1;
constexpr int kSecond = 1000, kTenth = 100;

Ref<QuickSlot> ownSlot(int index) {
    return Char::myChar()->mQuickslot[index];
}

// False, and no change, unless the skill is learned.
bool assignIfLearned(int index, int skillId) {
    const Ref<SkillTemplate> skill = SkillTemplates::get(skillId);
    // setIsSkill uses the template unchecked, so a missing one has to be stopped here.
    if (!skill || skill->level < 0) return false;
    ownSlot(index)->setIsSkill(skillId, false);
    return true;
}

// A full or read-only disk costs the layout its memory, not the message or the tick.
void saveLayout() {
    guarded("saving the quick slots", [] { Rms::saveRMS(QuickSlot::kRecord, QuickSlot::idSkillGan); });
}

}  // namespace

void QuickSlot::setIsSkill(int skillId, bool /*isBuff*/) {
    quickslotType = TYPE_SKILL;
    idSkill = static_cast<std::int8_t>(skillId);
    const Ref<SkillTemplate> skill = SkillTemplates::get(skillId);
    ideff = skill->ideff;
    mp = skill->getManaCost(skill->level);
    cooldown = skill->getCoolDown(skill->level);
}

void QuickSlot::startCoolDown() {
    timewait = mSystem::currentTimeMillis() + std::int64_t{cooldown} * kSecond;
}

// Strict, so a cooldown of 3 seconds started at 10000 ends at 13000 and the slot is usable from
// 13001.
bool QuickSlot::canUse() const {
    return timewait < mSystem::currentTimeMillis();
}

bool QuickSlot::isEnoughtMp() const {
    return Char::myChar()->cMP >= mp;
}

// Cut, not rounded: 2500 ms left shows 2, 450 shows 0.4, and less than 100 shows nothing.
std::string QuickSlot::gettimeCooldown() const {
    const std::int64_t left = timewait - mSystem::currentTimeMillis();
    if (left >= kSecond) return std::to_string(left / kSecond);
    return left >= kTenth ? "0." + std::to_string(left / kTenth) : "";
}

void QuickSlot::SaveRmsQuickSlot() {
    for (int i = 0; i < kCount; ++i) idSkillGan[i] = ownSlot(i)->idSkill;
    saveLayout();
}

void QuickSlot::loadRmsQuickSlot() {
    const Bytes record = Rms::loadRMS(kRecord).value_or(Bytes());
    bool anyAssigned = false;
    for (int i = 0; i < kCount; ++i) {
        idSkillGan[i] = record.valueOr(i, kNoSkill);
        anyAssigned |= assignIfLearned(i, idSkillGan[i]);
    }
    if (anyAssigned) return;

    // Reached when no stored skill could be assigned. Slot 0 then gets the basic skill, or skill 0
    // while idSkillCoBan is negative; if that is not learned either, an empty layout is saved.
    idSkillGan.fill(kNoSkill);
    const auto basic = std::max<std::int8_t>(idSkillCoBan, 0);
    if (assignIfLearned(0, basic)) idSkillGan[0] = basic;
    saveLayout();
}
