/*
 * Hands the client the room server's skill, item and quest messages and checks what they leave in
 * the shared tables, quick slots, characters and reminders. Helper functions build the messages,
 * whose field names carry an index, and give most neighbouring fields different values so that a
 * mix-up shows. The last test ends a session in two ways and checks that reminders and shop tables
 * do not reach the next login.
 */
#include <functional>

#include "account/AccountFixture.h"
#include "core/Rms.h"
#include "game/QuickSlot.h"
#include "support/WorldDriver.h"
#include "ui/notice/InfoItem.h"
#include "windows/quest/QuestReminders.h"
#include "windows/shop/ShopTables.h"
#include "world/item/Item.h"
#include "world/item/ItemTemplate.h"
#include "world/item/ItemTemplates.h"
#include "world/npc/Npc.h"
#include "world/quest/Quest.h"
#include "world/skill/SkillTemplate.h"
#include "world/skill/SkillTemplates.h"

namespace {

using RoomGameDataTest = AccountFixture;

// Two levels, with values that tell their place: a level field holds ten times the level plus its
// own offset, so level 1 gives 10 to 19 and a swapped field would show.
RoomObject skill(int id) {
    RoomObject skill = RoomObject().putByte("id", id).putText("name", "Slash").putText("des", "Cuts");
    skill.putByte("idIcon", 200).putByte("type", 1).putByte("ntarget", 2).putByte("typebuffSkill", 3);
    skill.putByte("subEff", 4).putShort("rangeaeo", 60).putByte("ideff", 201).putByte("size_skill", 2);
    for (int level = 0; level < 2; ++level) {
        const std::string i = std::to_string(level);
        const int base = 10 * level;
        skill.putShort("lv_char" + i, base).putShort("mp" + i, base + 1).putInt("cooldown" + i, base + 2);
        skill.putInt("timebuffSkill" + i, base + 3).putByte("pcSubEffAppear" + i, base + 4);
        skill.putShort("tExistSubEff" + i, base + 5).putShort("usehp" + i, base + 6).putShort("usemp" + i, base + 7);
        skill.putByte("ntargetlv_" + i, base + 8).putShort("nrangeaeo_" + i, base + 9);
    }
    return skill;
}

RoomObject skillList() {
    // The basic skill, id 0, comes last, so simply putting the first entry into the first slot
    // would fail the test.
    return RoomObject().putShort("size", 2).putArray("skill_arr", {skill(3), skill(0)});
}

TEST_F(RoomGameDataTest, SkillsKeepEveryLevelAndTheBasicOneTakesTheFirstSlot) {
    receive("SKILL_CHAR", skillList());
    const Ref<SkillTemplate> s = SkillTemplates::get(0);
    ASSERT_TRUE(s);
    // The ids 200 and 201 do not fit a signed byte and must not turn negative. iconTron has no
    // field in the message; the client supplies the 845.
    EXPECT_THAT(
        std::vector<int>({s->iconId, s->iconTron, s->ideff, s->typeskill, s->ntarget, s->typebuffSkill, s->subeff}),
        ElementsAre(200, 845, 201, 1, 2, 3, 4));
    EXPECT_THAT(
        std::vector<int>({s->levelChar[1], s->mphao[1], s->cooldown[1], s->timebuffSkill[1], s->pcSubEffAppear[1],
                          s->tExistSubEff[1], s->usehp[1], s->usemp[1], s->ntargetlv[1], s->rangelv[1]}),
        ElementsAre(10, 11, 12, 13, 14, 15, 16, 17, 18, 19));
    EXPECT_EQ(me()->mQuickslot[0]->idSkill, 0);
    EXPECT_TRUE(Rms::loadRMS(QuickSlot::kRecord));
}

TEST_F(RoomGameDataTest, WithoutTheBasicSkillTheFirstSlotStaysEmpty) {
    receive("SKILL_CHAR", RoomObject().putShort("size", 1).putArray("skill_arr", {skill(3)}));
    EXPECT_EQ(me()->mQuickslot[0]->idSkill, -1);
}

TEST_F(RoomGameDataTest, TheSkillListLeavesSavedQuickSlotsAlone) {
    // This record exists before the list comes and must stay the same byte for byte, although the
    // list contains the basic skill.
    const Bytes saved = {0, 3, -1, -1, -1};
    Rms::saveRMS(QuickSlot::kRecord, saved);
    receive("SKILL_CHAR", skillList());
    EXPECT_EQ(Rms::loadRMS(QuickSlot::kRecord), saved);
}

TEST_F(RoomGameDataTest, ASkillCountBeyondTheArrayKeepsTheSkillsRead) {
    // The count promises a third skill that the array lacks. That is reported as one failure, and
    // the skills already read stay.
    receive("SKILL_CHAR", skillList().putShort("size", 3));
    EXPECT_TRUE(SkillTemplates::get(3));
    EXPECT_THAT(takeFailures(), SizeIs(1));
}

void putItem(RoomObject& list, const std::string& i, int id, int type) {
    list.putShort("id_temp_" + i, id).putByte("type_temp_" + i, type).putByte("gender_" + i, 1);
    list.putText("name_" + i, "Thing").putText("des_" + i, "Fine").putByte("level_" + i, 2).putShort("idIcon_" + i, 23);
    // 5'000'000'000 needs more than 32 bits, so gia has to be kept as a long.
    list.putBool("upto_" + i, true).putLong("gia_" + i, 5'000'000'000).putShort("part_" + i, 43);
}

TEST_F(RoomGameDataTest, ItemTemplatesDressTheOwnCharacter) {
    RoomObject templates = RoomObject().putByte("type", 5).putShort("n_temp", 2);
    putItem(templates, "0", 10, Item::TYPE_BLOOD);
    putItem(templates, "1", 11, Item::TYPE_AO);
    // The suffix 1 ties these to the second template: its part_1 of 43 comes out below as the
    // body, the 44 as the leg and the 42 as the head.
    receive("ITEM", templates.putShort("partq_1", 44).putShort("partd_1", 42));
    const Ref<ItemTemplate> potion = ItemTemplates::get(10);
    ASSERT_TRUE(potion);
    EXPECT_EQ(std::tuple(potion->name, potion->gender, potion->level, potion->iconID, potion->gia),
              std::tuple("Thing", 1, 2, 23, 5'000'000'000));
    EXPECT_EQ(GameScr::currentCharViewInfo, me());

    me()->charID = kOwnId;
    RoomObject worn = RoomObject().putByte("type", 0).putByte("leng", 13);
    for (int i = 0; i < 13; ++i) worn.putShort("id_temp_" + std::to_string(i), i == 12 ? 11 : -1);
    receive("ITEM", worn.putShort("id", 20));
    // putShort() has changed worn itself, so this repeats id 20: that character must not be added
    // twice, nor the own character's look change.
    receive("ITEM", worn);
    EXPECT_EQ(GameScr::vCharInMap.size(), 1) << "another character is only added, once";
    EXPECT_NE(me()->body, 43);
    receive("ITEM", worn.putShort("id", kOwnId));
    EXPECT_EQ(std::tuple(me()->head, me()->body, me()->leg), std::tuple(42, 43, 44));
}

// Every text field holds its own key.
RoomObject questList(int state, int count, std::initializer_list<int> textFields) {
    // State 0 is an offered quest, 1 one under way and 2 a finished one. Quest k gets the id 100 +
    // k, and key 9 is true for the first alone.
    RoomObject list = RoomObject().putByte("0", 0).putByte("1", state).putByte("7", count);
    for (int k = 0; k < count; ++k) {
        const std::string suffix = "_" + std::to_string(k);
        list.putShort("8" + suffix, 100 + k).putBool("9" + suffix, k == 0);
        for (const int field : textFields) list.putText(std::to_string(field) + suffix, std::to_string(field) + suffix);
    }
    return list;
}

std::vector<std::string> reminders() {
    std::vector<std::string> lines;
    for (const Ref<InfoItem>& line : QuestReminders::listNhacNv) lines.push_back(line->s);
    return lines;
}

TEST_F(RoomGameDataTest, OfferedAndFinishedQuestsMarkTheirPeople) {
    play();
    const Ref<Npc> giver = WorldDriver::addNpc(1, 300), receiver = WorldDriver::addNpc(2, 400);
    // The offer names person 1 under key 11 and the finished quest person 2 under key 17; their
    // typeNV has to become 0 and 1. The last number of 1/2/3 ends up in luong.
    receive("QUEST", questList(0, 1, {10, 12, 14, 16}).putShort("11_0", 1).putByte("13_0", 3).putText("15_0", "1/2/3"));
    receive("QUEST", questList(2, 1, {10, 18, 19, 20}).putShort("17_0", 2));

    const Ref<Quest> offered = Quest::listUnReceiveQuest.firstElement(), done = Quest::vecQuestFinish.firstElement();
    EXPECT_EQ(std::tuple(offered->ID, offered->name, offered->strDetailTalk, offered->typeQuest, offered->strDetailHelp,
                         offered->luong),
              std::tuple(100, "10_0", "12_0", 3, "14_0", 3));
    // A finished quest takes its talk and help from keys 18 and 19, where an offered one uses 12
    // and 14.
    EXPECT_EQ(std::pair(done->strDetailTalk, done->strDetailHelp), std::pair(std::string("18_0"), std::string("19_0")));
    EXPECT_EQ(std::tuple(giver->typeNV, receiver->typeNV), std::tuple(0, 1));
    EXPECT_THAT(reminders(), ElementsAre("16_0", "20_0"));
}

TEST_F(RoomGameDataTest, QuestsUnderWayAreListedByTaskAndTheirRemindersRenewed) {
    RoomObject list = questList(1, 3, {10, 22, 23, 25}).putShort("24_0", 1).putShort("24_1", 1).putShort("24_2", 1);
    // With 0 under key 21 a quest reads its id, progress and total from keys 28 to 30, here 5, 2
    // and 9; with 1 it reads them from 33 to 35. The third quest has 3 there and brings no such
    // keys, and its reminder is not expected in the list.
    list.putByte("21_0", 0).putByte("27_0", 1).putShort("28_0_0", 5).putShort("29_0_0", 2).putShort("30_0_0", 9);
    list.putByte("21_1", 1).putByte("32_1", 1).putShort("33_1_0", 6).putShort("34_1_0", 3).putShort("35_1_0", 8);
    receive("QUEST", list.putText("31_0", " ").putText("36_1", "4/5/6").putByte("21_2", 3));

    const auto progress = [](const Ref<Quest>& q) {
        return std::tuple(q->mIdQuest[0], q->mQuestGot[0], q->mtotalQuest[0], q->xu, q->strShortDetail);
    };
    EXPECT_EQ(progress(Quest::vecQuestDoing_Main.firstElement()), std::tuple(5, 2, 9, 0, "22_0"));
    // The first number of 4/5/6 becomes the xu of 4, while the blank text of the main quest gives
    // 0.
    EXPECT_EQ(progress(Quest::vecQuestDoing_Sub.firstElement()), std::tuple(6, 3, 8, 4, "22_1"));
    EXPECT_THAT(reminders(), ElementsAre("25_0", "25_1"));

    // Quest 101 is the second one above. Its reminder 25_1 gives way to the new text, which stands
    // at the front, while quest 100 keeps its own.
    RoomObject update = RoomObject().putByte("0", 1).putByte("1", 1).putByte("2", 1);
    receive("QUEST", update.putShort("3_0", 101).putBool("4_0", false).putText("5_0", "").putText("6_0", "new"));
    EXPECT_THAT(reminders(), ElementsAre("new", "25_0"));
}

// What the panel of reminders and the shop showed belongs to the session that ended, however it ended.
TEST_F(RoomGameDataTest, TheNextLoginShowsNoneOfTheLastSessionsRemindersOrShop) {
    const std::function<void()> endings[] = {[] { GameCanvas::instance->perform(GameCanvas::cLogout, {}); },
                                             [this] { roomServer.dropConnection(); }};
    for (const auto& end : endings) {
        play();
        receive("QUEST", questList(0, 1, {10, 12, 14, 16}).putShort("11_0", 1).putByte("13_0", 3).putText("15_0", ""));
        // Shows that there is something to clear, otherwise the check for empty reminders at the
        // end would prove nothing.
        ASSERT_THAT(reminders(), ElementsAre("16_0"));
        // As the game server's answer to the shop request fills them.
        ShopTables::idMenu = {3};
        ShopTables::nameMenu = {"Weapons"};
        ShopTables::dis = {"Swords"};
        end();
        tick();
        ASSERT_TRUE(isShown<LoginScr>());
        // After a lost connection the first attempt only connects again.
        tap(*login()->cmdLoginGuest);
        play();
        EXPECT_THAT(reminders(), IsEmpty());
        EXPECT_FALSE(ShopTables::isOpen());
        EXPECT_THAT(ShopTables::idMenu, IsEmpty());
    }
}

}  // namespace
