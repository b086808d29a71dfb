/*
 * Checks the quick slots at three points: the cooldown of a single slot, the record that all five
 * slots are saved to, and the slots rebuilt from that record. The slots hang off the shared player
 * object and the record lives in the shared store, so a case has to put both into a known state
 * before it loads. Time comes from a clock that the test moves by hand, which makes the cooldown
 * exact to the millisecond.
 */
#include "game/QuickSlot.h"

#include <gmock/gmock.h>

#include "core/Rms.h"
#include "platform/Clock.h"
#include "support/FullDisk.h"
#include "support/SentMessages.h"
#include "support/WorldFixture.h"
#include "world/character/Char.h"
#include "world/skill/SkillTemplate.h"

namespace {

class QuickSlots : public WorldFixture {
protected:
    // Reads the skill ids in slot order, in the same form as the saved record, so slots and record
    // can be compared directly.
    static Bytes assigned() {
        Bytes ids;
        for (const auto& slot : Char::myChar()->mQuickslot) ids.push_back(slot->idSkill);
        return ids;
    }
};

TEST_F(QuickSlots, TheCooldownCountsDownInSecondsThenTenths) {
    addSkill(7, "Thunder", 3, 0, 4);
    QuickSlot slot;
    EXPECT_FALSE(slot.canfight());
    slot.setIsSkill(7, false);
    slot.startCoolDown();

    // Must be read before the clock moves again, as the steps count back from it. They run from
    // most to least time left, so each advance is positive: 4000 - 3999 = 1 ms first, then 2999
    // ms.
    const std::int64_t end = Clock::now() + 4000;
    // Times are cut, not rounded: 3999 ms shows "3" and 999 ms shows "0.9". Below 100 ms the text
    // is empty although the slot is still locked, and it opens only once the end has passed, at
    // -1.
    const struct {
        int left;
        const char* shown;
        bool ready;
    } steps[] = {{3999, "3", false}, {1000, "1", false}, {999, "0.9", false}, {100, "0.1", false},
                 {99, "", false},    {0, "", false},     {-1, "", true}};
    for (const auto& step : steps) {
        Clock::advance(end - step.left - Clock::now());
        EXPECT_EQ(slot.gettimeCooldown(), step.shown) << step.left;
        EXPECT_EQ(slot.canfight(), step.ready) << step.left;
    }
    EXPECT_THROW(slot.setIsSkill(99, false), std::exception);
}

TEST_F(QuickSlots, SavingWritesAllFive) {
    me()->mQuickslot[4]->setIsSkill(kFireBolt, false);
    QuickSlot::SaveRmsQuickSlot();
    // Slots 0 and 1 already hold skills 0 and 1 from the fixture, empty slots are written as -1,
    // and the last byte is the fire bolt's id, 1.
    EXPECT_EQ(Rms::loadRMS(QuickSlot::kRecord), bytes({0, 1, -1, -1, 1}));
}

TEST_F(QuickSlots, AFullDiskCostsOnlyALogLine) {
    me()->mQuickslot[4]->setIsSkill(kFireBolt, false);
    {
        // Scoped so that the disk works again before the record is read back.
        const FullDisk full;
        QuickSlot::SaveRmsQuickSlot();
    }
    EXPECT_FALSE(Rms::loadRMS(QuickSlot::kRecord));
    EXPECT_THAT(takeFailures(), testing::ElementsAre(testing::StartsWith("saving the quick slots: ")));
}

TEST_F(QuickSlots, LoadingTakesLearnedSkillsOrFallsBackToTheBasicOne) {
    constexpr int kUnlearned = 7;
    // The skill exists but its level of -1 makes it count as not learned, unlike id 99, which is
    // not known at all.
    addSkill(kUnlearned, "Thunder", 3, 0, 0)->level = -1;
    QuickSlot::idSkillCoBan = kFireBolt;
    const Bytes basic = bytes({1, -1, -1, -1, -1});
    const struct {
        const char* name;
        std::optional<Bytes> record;
        Bytes slots;
        bool rewritten;
    } cases[] = {{"no record", std::nullopt, basic, true},
                 {"nothing learned", bytes({kUnlearned, 99, -1, -1, -1}), basic, true},
                 {"one learned", bytes({kUnlearned, -1, -1, 0, -1}), bytes({-1, -1, -1, 0, -1}), false},
                 {"short record", bytes({-1, 1}), bytes({-1, 1, -1, -1, -1}), false},
                 {"long record", bytes({0, -1, -1, -1, 1, 1, 1}), bytes({0, -1, -1, -1, 1}), false}};
    for (const auto& c : cases) {
        // Fresh slots keep one case's assignments from passing for the next one's result.
        for (auto& slot : (*me()).mQuickslot) slot = makeRef<QuickSlot>();
        if (c.record) Rms::saveRMS(QuickSlot::kRecord, *c.record);
        QuickSlot::loadRmsQuickSlot();
        EXPECT_EQ(assigned(), c.slots) << c.name;
        // Only the fallback is written back. With one learned skill the record keeps its unlearned
        // 7 even though slot 0 comes out as -1.
        EXPECT_EQ(Rms::loadRMS(QuickSlot::kRecord), c.rewritten ? c.slots : c.record) << c.name;
    }
}

}  // namespace
