#include "windows/WindowFixture.h"
#include "windows/quest/GuiQuest.h"
#include "world/quest/Quest.h"

namespace {

using QuestWindow = WindowFixture;

constexpr Rect kDetails{25, 15, 140, 200}, kOfferedEntry{225, 75, 100, 30}, kReceivedEntry{225, 170, 100, 30};
constexpr Rect kMainTab{370, 45, 20, 20}, kSideTab{370, 76, 20, 20};

void offer(const std::string& name) {
    Quest::listUnReceiveQuest.add(makeRef<Quest>(1, true, name, 1, "Hello", 0, "Go east.", "10/0/5", ""));
}

TEST_F(QuestWindow, DetailsFollowTheEntryAndTheTab) {
    open(iconBar()->iconMission);
    const auto blank = picture(kDetails);
    offer("Turnips");
    tick();
    const auto offered = picture(kDetails);
    EXPECT_NE(offered, blank);

    tap(kReceivedEntry);
    EXPECT_EQ(picture(kDetails), blank) << "nothing received";
    tap(kSideTab);
    tap(kOfferedEntry);
    EXPECT_EQ(picture(kDetails), blank) << "the side tab is always empty";
    tap(kMainTab);
    EXPECT_EQ(picture(kDetails), blank) << "until an entry is tapped";
    tap(kOfferedEntry);
    EXPECT_EQ(picture(kDetails), offered);

    tap(*iconBar()->cmdClose);
    expectBackInGame();
}

TEST_F(QuestWindow, ASecondOfferIsNotDrawnOverTheFirst) {
    constexpr Rect kFirstQuest{25, 15, 140, 120};
    offer("Turnips");
    open(iconBar()->iconMission);
    const auto first = picture(kFirstQuest), all = picture(kDetails);
    offer("Boars");
    tick();
    EXPECT_EQ(picture(kFirstQuest), first);
    EXPECT_NE(picture(kDetails), all);
}

}  // namespace
