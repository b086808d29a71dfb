#include "Terrain.h"
#include "ui/menu/Menu.h"
#include "windows/chat/ChatPopup.h"
#include "world/npc/Npc.h"
#include "world/quest/Quest.h"

using testing::ElementsAre;

class QuestTest : public Terrain {
protected:
    static constexpr int kElder = 3;

    void SetUp() override {
        Terrain::SetUp();
        elder = addNpc(kElder);
    }
    static Ref<Npc> addNpc(int id) {
        auto npc = makeRef<Npc>(0, 0, id, 0);
        npc->npcId = id;
        GameScr::vNpc.addElement(npc);
        return npc;
    }
    static Ref<Quest> offered(const std::string& talk, const std::string& gift = "0/0/0", int npc = kElder) {
        return makeRef<Quest>(9, true, "offered", npc, talk, Quest::Q_KILL_MONSTER, "", gift, "");
    }
    static Ref<Quest> underWay(bool isMain, const std::string& help) {
        const Array<std::int16_t> none;
        return makeRef<Quest>(9, isMain, isMain ? "main" : "side", help, 0, "", kElder, none, none, none, 0, "", "");
    }
    static Ref<Quest> finished(const std::string& talk) {
        return makeRef<Quest>(9, false, "finished", kElder, talk, "", "");
    }
    // As the menu does it: hide, then fire.
    static void choose(int entry = 0) {
        GameCanvas::menu->showMenu = false;
        if (const Ref<Command> command = GameCanvas::menu->menuItems.elementAt(entry)) command->performAction();
    }
    static std::string spoken() {
        const Ref<Menu>& menu = GameCanvas::menu;
        return menu->showMenu && menu->typeMenu == Menu::NPC ? menu->textNpc.valueOr(0) : "";
    }

    Ref<Npc> elder;
};

TEST_F(QuestTest, TheMenuListsOnlyThisCharactersQuestsAndSurvivesTheirLoss) {
    elder->NhiemVu(false);
    EXPECT_FALSE(GameCanvas::menu->showMenu);

    Quest::vecQuestFinish.addElement(finished("Thanks"));
    Quest::vecQuestDoing_Sub.addElement(underWay(false, "Go"));
    Quest::vecQuestDoing_Main.addElement(underWay(true, "Go"));
    Quest::listUnReceiveQuest.addElement(offered("Elsewhere", "", 4));
    Quest::listUnReceiveQuest.addElement(offered("Hello"));
    elder->NhiemVu(false);
    std::vector<std::string> captions;
    for (const Ref<Command>& entry : GameCanvas::menu->menuItems) captions.push_back(entry->caption);
    EXPECT_THAT(captions, ElementsAre("offered", "main", "side", "finished"));

    Quest::listUnReceiveQuest.removeElementAt(1);
    choose();
    EXPECT_FALSE(GameCanvas::menu->showMenu);
}

TEST_F(QuestTest, ATalkEndsInAcceptingEvenWhenTheListsAreReplacedMeanwhile) {
    Quest::listUnReceiveQuest.addElement(offered("Hello>0Who?>You"));
    elder->NhiemVu(false);
    choose();
    EXPECT_EQ(spoken(), "Hello");
    Quest::listUnReceiveQuest.removeAllElements();
    choose();
    EXPECT_EQ(GameCanvas::menu->typeMenu, Menu::MENULIST);
    EXPECT_THAT(elder->chatPopup->says, ElementsAre("Who?"));
    choose();
    EXPECT_EQ(spoken(), "You");
    EXPECT_TRUE(SentMessages::take().empty());
    choose();
    EXPECT_EQ(SentMessages::take(Cmd::QUEST), std::vector{bytes({0, 9, 0})});
}

TEST_F(QuestTest, AFinishedQuestIsHandedInToItsOwnCharacter) {
    const Ref<Npc> bystander = addNpc(0);
    finished("0Done>Thanks")->beginQuest();
    EXPECT_TRUE(elder->chatPopup && !bystander->chatPopup);
    choose();
    choose();
    EXPECT_EQ(SentMessages::take(Cmd::QUEST), std::vector{bytes({1, 9, 1})});
}

TEST_F(QuestTest, APlayerLineLosesOnlyItsMark) {
    const struct {
        bool isHelp;
        const char* line;
        const char* said;
    } cases[] = {{false, "0 Who? ", " Who? "}, {true, "0Who?", "0Who?"}};
    for (const auto& c : cases) {
        elder->chatPopup = nullptr;
        const Ref<Quest> quest = c.isHelp ? underWay(false, c.line) : offered(c.line);
        c.isHelp ? quest->show_Info_Quest_Doing() : quest->beginQuest();
        ASSERT_TRUE(elder->chatPopup) << c.line;
        EXPECT_THAT(elder->chatPopup->says, ElementsAre(c.said));
    }
}

TEST_F(QuestTest, AHelpTalkStaysOneToItsEnd) {
    Quest::vecQuestDoing_Main.addElement(underWay(true, "One>Two"));
    Quest::vecQuestDoing_Sub.addElement(underWay(false, "One>Two"));
    elder->NhiemVu(false);
    choose(0);
    EXPECT_EQ(spoken(), "One>Two") << "a main quest's help is one line";
    choose();
    elder->NhiemVu(false);
    choose(1);
    choose();
    EXPECT_EQ(spoken(), "Two");
    choose();
    EXPECT_TRUE(SentMessages::take().empty());
}

TEST_F(QuestTest, NothingOpensWithoutTheSpeaker) {
    const Ref<Quest> quest = offered("Hello", "", 4);
    quest->beginQuest();
    EXPECT_FALSE(GameCanvas::menu->showMenu);
    EXPECT_EQ(quest->step, 0);
}

TEST_F(QuestTest, RewardsEndAtTheFirstThatIsNoNumber) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"1/2/3", {1, 2, 3}}, {"1/x/3", {1, 0, 0}}, {"1/2", {1, 2, 0}}, {"", {0, 0, 0}}};
    for (const auto& [gift, rewards] : cases) {
        const Ref<Quest> quest = offered("", gift);
        EXPECT_EQ((std::vector{quest->xu, quest->xukhoa, quest->luong}), rewards) << gift;
    }
}
