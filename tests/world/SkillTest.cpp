#include <gtest/gtest.h>

#include "world/skill/SkillTemplates.h"

TEST(SkillTest, AnIdByteIsSignedAndCooldownsFallBackToTheFirstLevel) {
    auto skill = makeRef<SkillTemplate>(static_cast<std::int8_t>(251), "", 0, 0, 0, 0, 0, 0, "");
    SkillTemplates::add(skill);
    EXPECT_EQ(SkillTemplates::get(-5), skill);
    EXPECT_EQ(skill->getCoolDown(0), 0) << "no levels";

    skill->khoitaoLevel(2);
    skill->cooldown = {1000, 800};
    for (const auto& [level, cooldown] : {std::pair{-1, 1000}, {1, 800}, {2, 1000}}) {
        EXPECT_EQ(skill->getCoolDown(level), cooldown) << level;
    }
}
