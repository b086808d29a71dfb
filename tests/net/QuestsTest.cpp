/*
 * Sends quest messages and reads back two results: the marker on each NPC and the reminder lines.
 * A quest list names a state, 0 for offered, 1 for in progress and 2 for finished, and replaces
 * what was known for that state alone. Markers depend on quests and NPCs together, so the tests
 * send the two in either order.
 */
#include "net/IncomingFixture.h"
#include "ui/notice/InfoItem.h"
#include "windows/quest/QuestReminders.h"
#include "world/npc/Npc.h"
#include "world/quest/Quest.h"

using testing::ElementsAre;

namespace {

class IncomingQuests : public IncomingFixture {
protected:
    static void placeNpcs() {
        const auto npc = [](int id) -> Payload { return {i16(0), i16(100), i16(436), i16(id)}; };
        receive(Cmd::NPC, {3, npc(1), npc(2), npc(3)});
    }

    static Payload offered(int id, int npc, const std::string& reward) {
        return {i16(id), 1, "Name", i16(npc), "Talk", 1, "Help", reward, "offered"};
    }
    static Payload finished(int id, int npc) { return {i16(id), 1, "Name", i16(npc), "Talk", "Help", "finished"}; }
    // kind decides what has to follow: targets() after 0 or 1, a single i16 after 2, nothing after
    // 3.
    static Payload doing(int id, bool isMain, int kind, const std::string& reminder) {
        return {i16(id), isMain ? 1 : 0, "Name", kind, "Short", "Help", i16(2), reminder};
    }
    // One target with id 6, 2 of 5 done; the third number of the reward text, 3, ends up in luong.
    static Payload targets() { return {1, i16(6), i16(2), i16(5), "1/2/3"}; }

    // -1 stands for no marker, 0 for a quest on offer and 1 for one that can be handed in.
    static std::vector<int> markers() {
        std::vector<int> all;
        for (const Ref<Npc> npc : GameScr::vNpc) all.push_back(npc->typeNV);
        return all;
    }
    static std::vector<std::string> reminders() {
        std::vector<std::string> all;
        for (const Ref<InfoItem> line : QuestReminders::listNhacNv) all.push_back(line->s);
        return all;
    }
};

TEST_F(IncomingQuests, EachListSetsAndClearsItsOwnMarkersAndReminders) {
    placeNpcs();
    receive(Cmd::QUEST, {0, 2, 1, finished(11, 3)});
    // The blank reward is stored as 0/0/0. The offered line comes before the finished one,
    // although its message came second.
    receive(Cmd::QUEST, {0, 0, 1, offered(10, 1, "  ")});
    EXPECT_THAT(markers(), ElementsAre(0, -1, 1));
    EXPECT_THAT(reminders(), ElementsAre("offered", "finished"));
    EXPECT_EQ(Quest::listUnReceiveQuest.elementAt(0)->strGift, "0/0/0");

    receive(Cmd::QUEST, {0, 0, 0});
    EXPECT_THAT(markers(), ElementsAre(-1, -1, 1));
    EXPECT_THAT(reminders(), ElementsAre("finished"));
    receive(Cmd::QUEST, {0, 2, 0});
    EXPECT_THAT(markers(), ElementsAre(-1, -1, -1));
}

TEST_F(IncomingQuests, NpcsThatArriveLaterAreMarkedAndTakingBackWins) {
    receive(Cmd::QUEST, {0, 0, 2, offered(10, 1, ""), offered(11, 2, "")});
    // Quest 12 is handed in at NPC 2, who also offers quest 11; the marker shows 1, not 0.
    receive(Cmd::QUEST, {0, 1, 1, doing(12, true, 0, "A"), targets()});
    placeNpcs();
    EXPECT_THAT(markers(), ElementsAre(0, 1, -1));
}

TEST_F(IncomingQuests, AQuestMarksNoVillagerItsMessageLeftOut) {
    receive(Cmd::QUEST, {0, 2, 1, finished(11, 3)});
    receive(Cmd::QUEST, {0, 1, 1, doing(12, false, 0, "A"), targets()});
    const auto npc = [](int id) -> Payload { return {i16(0), i16(100), i16(436), i16(id)}; };
    // Quest 12 points at NPC 2, who is not in this list, so its marker goes to nobody.
    receive(Cmd::NPC, {2, npc(0), npc(3)});
    EXPECT_THAT(markers(), ElementsAre(-1, 1));
}

TEST_F(IncomingQuests, OnlyQuestsWithTargetsAreListedAsInProgress) {
    receive(Cmd::QUEST, {0, 1, 4, doing(1, true, 2, "A"), i16(9), doing(2, true, 3, "B"), doing(3, false, 0, "C"),
                         targets(), doing(4, true, 1, "D"), targets()});
    // The main quest D stands before the side quest C, against the order of arrival.
    EXPECT_THAT(reminders(), ElementsAre("D", "C"));
    const Ref<Quest> side = Quest::vecQuestDoing_Sub.elementAt(0);
    EXPECT_EQ(std::tuple(side->mIdQuest[0], side->mQuestGot[0], side->mtotalQuest[0], side->luong),
              std::tuple(6, 2, 5, 3));
    EXPECT_EQ(std::tuple(side->strShortDetail, side->strDetailHelp), std::tuple("Short", "Help"));
}

TEST_F(IncomingQuests, AReminderUpdateComesFirstAndKeepsTheOthersOfItsState) {
    receive(Cmd::QUEST, {0, 0, 1, offered(10, 1, "")});
    receive(Cmd::QUEST, {0, 1, 3, doing(1, true, 0, "A"), targets(), doing(2, true, 0, "B"), targets(),
                         doing(3, false, 0, "C"), targets()});
    // Both named lines move to the front in the order sent, and C follows. The line of the offered
    // quest 10 belongs to another state and disappears.
    receive(Cmd::QUEST, {1, 1, 2, i16(2), 1, "", "new B", i16(1), 1, "", "new A"});
    EXPECT_THAT(reminders(), ElementsAre("new B", "new A", "C"));
    receive(Cmd::QUEST, {1, 1, 0});
    EXPECT_THAT(reminders(), ElementsAre());
}

TEST_F(IncomingQuests, TheReminderLinesAreBounded) {
    // Without a bound, each of the 5000 line breaks could become a line of its own.
    receive(Cmd::QUEST, {1, 1, 1, i16(2), 1, "", std::string(5000, '\n')});
    EXPECT_LT(reminders().size(), 1000U);
}

}  // namespace
