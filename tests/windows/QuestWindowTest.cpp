/*
 * Checks the quest window by comparing pictures of fixed areas before and after a change, since
 * what matters is what the player sees. The tests fill the static quest lists, open the window
 * from the icon bar and tap entries or tabs. A change made to a quest or a list shows in a picture
 * only after a tick has drawn it.
 */
#include <algorithm>

#include "ui/Paint.h"
#include "windows/WindowFixture.h"
#include "windows/quest/GuiQuest.h"
#include "world/quest/Quest.h"

namespace {

constexpr Rect kDetails{25, 15, 140, 200}, kOfferedEntry{225, 75, 100, 30}, kReceivedEntry{225, 170, 100, 30};
constexpr Rect kMainTab{370, 45, 20, 20}, kSideTab{370, 76, 20, 20};

// The returned reference is to the quest that was put on the list, so a test can still change what
// the window draws.
Ref<Quest> offer(const std::string& name) {
    auto quest = makeRef<Quest>(1, true, name, 1, "Hello", 0, "Go east.", "10/0/5", "");
    Quest::listUnReceiveQuest.add(quest);
    return quest;
}

// Long enough that the details scroll.
void lengthen(Quest& quest) {
    quest.strPaintDetailHelp = Array<std::string>(12, "On and on.");
    quest.strPaintShortDetail = Array<std::string>(3, "Boars 0/1");
}

class QuestWindow : public WindowFixture {
protected:
    void scrollToTheEnd() {
        // Three drags of 180 pixels each, from y 205 up to 25; the ticks then let the scrolling
        // settle before a picture is taken.
        for (int i = 0; i < 3; ++i) drag(kDetails.x + 60, kDetails.y + 190, kDetails.x + 60, kDetails.y + 10);
        tick(30);
    }
};

TEST_F(QuestWindow, DetailsFollowTheEntryAndTheTab) {
    open(iconBar()->iconMission);
    const auto blank = picture(kDetails);
    // No tap is needed for this one: the window shows the offered entry's details when it opens.
    // After a change of tab they stay empty until an entry is tapped.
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
    // kFirstQuest is the upper 120 of the 200 pixel rows of kDetails. The second offer must alter
    // the whole but not this part, which places it below the first.
    constexpr Rect kFirstQuest{25, 15, 140, 120}, kFirstName{215, 78, 130, 12};
    offer("Turnips");
    open(iconBar()->iconMission);
    const auto first = picture(kFirstQuest), all = picture(kDetails);
    const auto firstName = picture(kFirstName), entry = picture(kOfferedEntry);
    offer("Boars");
    tick();
    EXPECT_EQ(picture(kFirstQuest), first);
    EXPECT_NE(picture(kDetails), all);
    EXPECT_EQ(picture(kFirstName), firstName);
    EXPECT_NE(picture(kOfferedEntry), entry) << "the second name has a row of its own";
}

// The scroller's extent has to reach the last amount, which stands below the last of the counted lines.
TEST_F(QuestWindow, TheLastRewardOfALongQuestCanBeScrolledIntoView) {
    const auto quest = offer("Turnips");
    lengthen(*quest);
    // The same quest stands in both lists, so one change of xu serves for either entry.
    Quest::vecQuestDoing_Main.add(quest);
    open(iconBar()->iconMission);
    for (const Rect& entry : {kOfferedEntry, kReceivedEntry}) {
        SCOPED_TRACE(entry.y);
        tap(entry);
        scrollToTheEnd();
        // The amount is changed only after scrolling; the two pictures can differ only if it is
        // within view.
        quest->xu = 111;
        tick();
        const auto before = picture(kDetails);
        quest->xu = 999;
        tick();
        EXPECT_NE(picture(kDetails), before);
    }
}

TEST_F(QuestWindow, AnotherEntryShowsItsDetailsFromTheTop) {
    const auto offered = offer("Turnips");
    lengthen(*offered);
    Quest::vecQuestDoing_Main.add(makeRef<Quest>(2, true, "Boars", 1, "Hello", 0, "Go west.", "10/0/5", ""));
    open(iconBar()->iconMission);
    tap(kReceivedEntry);
    // Taken before anything is scrolled, as the reference for the same entry after the other one
    // has been scrolled to its end.
    const auto received = picture(kDetails);
    tap(kOfferedEntry);
    scrollToTheEnd();
    tap(kReceivedEntry);
    tick(30);
    EXPECT_EQ(picture(kDetails), received);
}

TEST_F(QuestWindow, OnlyTheCurrentTabStandsOverTheFrame) {
    constexpr int kTabPitch = 29;
    open(iconBar()->iconMission);
    for (int current = 0; current < 3; ++current) {
        tap(380, 57 + current * kTabPitch);
        for (int tab = 0; tab < 3; ++tab) {
            // Where the tab reaches into the frame.
            const auto overlap = picture({352, 51 + tab * kTabPitch, 7, 12});
            // A tab behind the frame leaves nothing but the background colour in this strip; one
            // differing pixel counts as the tab being seen.
            const bool hidden = std::ranges::all_of(overlap, [](int c) { return c == Paint::COLORBACKGROUND; });
            EXPECT_EQ(hidden, tab != current) << current << " " << tab;
        }
    }
}

}  // namespace
