/*
 * Drives the settings, flag and zone screens by taps, drags and keys, then checks the saved
 * record, the static switches, the messages sent or pictures of cells. Settings and flags are
 * opened from the icon bar, while the zone grid appears when showZones gets a list. A take of sent
 * messages covers what has gathered since the previous take of that command.
 */
#include <gmock/gmock.h>

#include "core/Music.h"
#include "core/Rms.h"
#include "support/FullDisk.h"
#include "ui/Scroll.h"
#include "windows/WindowFixture.h"
#include "windows/screens/FlagScreen.h"
#include "windows/screens/KhuScreen.h"
#include "windows/screens/SettingScreen.h"

namespace {

class OverlayScreens : public WindowFixture {
protected:
    void tapSwitch(int row) { tap(GameCanvas::hw, SettingScreen::gI()->ypaint + 40 + row * 20); }

    // Five cells to a row, 28 pixels apart both ways: index 12 is column 2 of row 2, at (186,
    // 133).
    static Rect cell(int index) { return {130 + index % 5 * 28, 77 + index / 5 * 28, 28, 28}; }
};

TEST_F(OverlayScreens, SettingsReplaceAShortRecordAndApplyAtOnce) {
    Rms::saveRMS(Rms::rms_Auto, bytes({0, 0}));
    open(iconBar()->iconImprove);
    EXPECT_EQ(Rms::loadRMS(Rms::rms_Auto), bytes({1, 1, 0, 1, 0}));

    for (int row = 0; row < 4; ++row) tapSwitch(row);
    // Each tap flips one of the first four bytes of {1, 1, 0, 1, 0}; the fifth has no row and
    // stays 0.
    EXPECT_EQ(Rms::loadRMS(Rms::rms_Auto), bytes({0, 0, 1, 0, 0}));
    EXPECT_FALSE(Music::isplayMusic || Music::isplaySound || GameScr::isAutoDanh);
    EXPECT_TRUE(GuiMain::isAnalog);
    tap(*SettingScreen::gI()->cmdClose);
    expectBackInGame();
}

TEST_F(OverlayScreens, SettingsKeepTheSwitchWithoutARow) {
    Rms::saveRMS(Rms::rms_Auto, bytes({1, 0, 1, 1, 1}));
    open(iconBar()->iconImprove);
    tapSwitch(SettingScreen::SOUND);
    // No row answers at this place, so only the SOUND byte changes, and the save must carry the
    // other four over.
    tapSwitch(SettingScreen::AUTO_NHAT);
    EXPECT_EQ(Rms::loadRMS(Rms::rms_Auto), bytes({1, 1, 1, 1, 1}));
    press(HostKey::F2);
    expectBackInGame();
}

TEST_F(OverlayScreens, AFullDiskCostsASwitchOnlyALogLine) {
    open(iconBar()->iconImprove);
    {
        // The disk is full only within this block, so just the one save fails.
        const FullDisk full;
        tapSwitch(SettingScreen::SOUND);
    }
    EXPECT_FALSE(Music::isplaySound);
    EXPECT_THAT(takeFailures(), testing::ElementsAre(testing::StartsWith("saving the settings: ")));
}

TEST_F(OverlayScreens, AFlagTakesTwoTapsOnItsCell) {
    open(iconBar()->iconPK);
    tap(20, 200);
    // The own flag, an empty cell, then another flag.
    for (const int index : {10, 10, 12, 12, 3}) tap(cell(index));
    EXPECT_EQ(SentMessages::take(Cmd::STATUS_ATTACK), Payloads{});
    tap(cell(3));
    EXPECT_EQ(SentMessages::take(Cmd::STATUS_ATTACK), Payloads{bytes({3})});
    expectBackInGame();

    // With typePk at 0, cell 10 is no longer the own flag, and its second tap sends -1 instead of
    // nothing.
    me()->typePk = 0;
    open(iconBar()->iconPK);
    tap(cell(10));
    tap(cell(10));
    EXPECT_EQ(SentMessages::take(Cmd::STATUS_ATTACK), Payloads{bytes({-1})});
}

TEST_F(OverlayScreens, TheFirstFlagTakesOneTapOnAFreshScreen) {
    open(iconBar()->iconPK);
    tap(20, 200);
    EXPECT_EQ(SentMessages::take(Cmd::STATUS_ATTACK), Payloads{}) << "no cell is selected at first";
    // One tap is enough here, where cell 3 above needed two; the tap outside the grid comes first
    // to show that it does not set off cell 0.
    tap(cell(0));
    EXPECT_EQ(SentMessages::take(Cmd::STATUS_ATTACK), Payloads{bytes({0})});
    expectBackInGame();
}

TEST(FlagCountdown, ShowsTheLargestUnit) {
    // Fractions of a second are dropped, and a larger unit takes over one second past its length:
    // 60999 ms is 60 seconds and stays "60s", 61000 ms is 61 and becomes "01'".
    const std::pair<std::int64_t, const char*> cases[] = {
        {179999, "02'"}, {61000, "01'"}, {60999, "60s"}, {999, ""}, {-5, ""}, {3601000, "01h"}, {86401000, "01d"}};
    for (const auto& [remaining, text] : cases) EXPECT_EQ(FlagScreen::countdownText(remaining), text) << remaining;
}

TEST_F(OverlayScreens, ZonesOfAPartRowAreShownAndChosen) {
    KhuScreen::gI()->showZones(Bytes(15));
    tick();
    // Fifteen zones fill three rows, so cell 16, in the fourth, is empty until the list grows to
    // 17.
    const auto blank = picture(cell(16));
    KhuScreen::gI()->showZones(Bytes(17));
    tick();
    EXPECT_NE(picture(cell(16)), blank);

    // Index 17 is one past the last zone and must send nothing.
    for (const int index : {17, 16, 0}) tap(cell(index));
    press(HostKey::Return);
    EXPECT_EQ(SentMessages::take(Cmd::CHANGE_REGION), (Payloads{bytes({16}), bytes({0})}));
    expectBackInGame();
}

TEST_F(OverlayScreens, ANewZoneListKeepsTheGridScrolledOnlyAsFarAsItReaches) {
    const Ref<KhuScreen> zones = KhuScreen::gI();
    // Bound once and read after later lists, so showZones has to keep the same scroller object.
    const Scroll& grid = *zones->srclist;
    zones->showZones(Bytes(10));
    tick();
    const auto firstRow = picture(cell(0));
    zones->showZones(Bytes(40));
    for (int i = 0; i < 2; ++i) drag(GameCanvas::hw, 185, GameCanvas::hw, 80);
    tick(30);
    const int end = grid.cmy;
    ASSERT_GT(end, 84) << "the three rows of a short list would be out of view";

    zones->showZones(Bytes(40));
    tick();
    EXPECT_EQ(grid.cmy, end) << "a list as long as the last";
    zones->showZones(Bytes(10));
    tick(30);
    EXPECT_TRUE(picture(cell(0)) == firstRow) << "the first row is in view";
    EXPECT_EQ(grid.selectedItem, -1);
}

TEST_F(OverlayScreens, AFlingRunningWhenAShorterZoneListComesStaysWithinIt) {
    const Ref<KhuScreen> zones = KhuScreen::gI();
    const Scroll& grid = *zones->srclist;
    zones->showZones(Bytes(10));
    tick();
    const auto firstRow = picture(cell(0));
    zones->showZones(Bytes(40));
    tick();
    // No ticks follow the drag, so the list is replaced while the grid is still moving.
    drag(GameCanvas::hw, 185, GameCanvas::hw, 80);
    ASSERT_NE(grid.cmRun, 0) << "a fling runs";

    zones->showZones(Bytes(10));
    for (int i = 0; i < 40; ++i) {
        tick();
        // The scroll target is checked after every tick, because a look at the final picture alone
        // would miss an overshoot that was later pulled back.
        ASSERT_GE(grid.cmtoY, 0);
        ASSERT_LE(grid.cmtoY, grid.cmyLim) << "tick " << i;
    }
    EXPECT_TRUE(picture(cell(0)) == firstRow) << "the first row is in view";
}

}  // namespace
