/*
 * Checks the moving banner and the two queues of short notices. The banner is stepped by hand
 * until it takes itself off the game screen's list. The queues are static and shared by all
 * callers, so lines are added through Info or InfoMe and then read back either as the waiting list
 * or one by one as updates show them.
 */
#include "game/GameScr.h"
#include "ui/UiFixture.h"
#include "ui/dormant/InfoMe.h"
#include "ui/notice/Info.h"
#include "ui/notice/InfoServer.h"

namespace {

using NoticeTest = UiFixture;

// Joins the waiting lines with a bar, so one comparison covers their text, number and order.
std::string waiting(const InfoQueue& queue) {
    std::string all;
    for (const Ref<InfoItem>& line : queue.infoWaitToShow) all += (all.empty() ? "" : "|") + line->s;
    return all;
}

TEST_F(NoticeTest, ABannerHoldsAtTheLeftQuarterAndThenRemovesItself) {
    for (const bool wide : {false, true}) {
        const Ref<InfoServer> banner = makeRef<InfoServer>(std::string(wide ? 80 : 8, 'm'));
        // The local reference keeps the banner alive after its own update has removed it from the
        // list.
        GameScr::listInfoServer.addElement(banner);
        while (banner->x > 100) banner->update();
        for (int i = 0; i < 50; ++i) banner->update();
        EXPECT_EQ(banner->x, 100);
        for (int i = 0; i < 5; ++i) banner->update();
        EXPECT_EQ(banner->x, wide ? 90 : 94);
        for (int i = 0; i < banner->wString; ++i) banner->update();
        EXPECT_TRUE(GameScr::listInfoServer.empty());
    }
}

TEST_F(NoticeTest, LinesThatBeginAlikeAreMerged) {
    const struct {
        const char *first, *second, *inInfo, *inInfoMe;
    } cases[] = {
        {"same", "same", "same", "same"},
        {"Nhận được 10", "Nhận được 15", "Nhận được 10, 5", "Nhận được 10, 15"},
        {"Nhận được 10", "Nhận", "Nhận được 10|Nhận", "Nhận được 10|Nhận"},
        {"Nhận", "Nhận được 10", "Nhận|Nhận được 10", "Nhận|Nhận được 10"},
    };
    for (const auto& c : cases) {
        Info::queue.infoWaitToShow.removeAllElements();
        InfoMe::queue.infoWaitToShow.removeAllElements();
        for (const char* line : {c.first, c.second}) {
            Info::addInfo(line, 20, mFont::tahoma_7_white);
            InfoMe::addInfo(line);
        }
        EXPECT_EQ(waiting(Info::queue), c.inInfo);
        EXPECT_EQ(waiting(InfoMe::queue), c.inInfoMe);
    }
}

TEST_F(NoticeTest, OneSpeakersChatDoesNotGrowTheQueueWithoutEnd) {
    for (int i = 0; i < 500; ++i)
        Info::addInfo("Speaker: " + std::to_string(i) + std::string(100, 'x'), 80, mFont::tahoma_7_white);
    // Keeping everything would take over 50000 characters, 500 lines of more than 100 each.
    EXPECT_LT(waiting(Info::queue).size(), 15000U);
}

TEST_F(NoticeTest, TheQueueKeepsElevenLinesAndShowsThemInTurn) {
    for (char line = 'a'; line <= 'l'; ++line) InfoMe::addInfo(std::string(1, line));
    std::string shown;
    for (int i = 0; i < 5000 && !InfoMe::isEmpty(); ++i) {
        InfoMe::update();
        // A line stays up for many updates and is noted only when it differs from the last one.
        // Twelve were added, so the oldest, a, is missing.
        if (!shown.ends_with(InfoMe::queue.info->s)) shown += InfoMe::queue.info->s;
    }
    EXPECT_EQ(shown, "bcdefghijkl");
    EXPECT_TRUE(InfoMe::isEmpty());
}

}  // namespace
