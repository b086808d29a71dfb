#include "account/screens/DownloadImageScreen.h"
#include "account/screens/LoginScr.h"
#include "account/screens/SelectCharScr.h"
#include "app/GameCanvas.h"
#include "core/Rms.h"
#include "net/Controller.h"
#include "net/IncomingFixture.h"
#include "net/Service.h"

namespace {

using IncomingAccount = IncomingFixture;

Payload character(int id, const std::string& name) {
    return {i32(id), name, 1, 2, i16(9), 3, i16(12), i16(13), i16(14)};
}

TEST_F(IncomingAccount, AnImageIsStoredAndOnlyTheDownloadScreenIsTold) {
    receive(Cmd::REQUEST_IMAGE, {0, i32(1500), 1, 2});
    EXPECT_EQ(Rms::loadRMS("x2mapobject1500"), bytes({1, 2}));
    EXPECT_FALSE(DownloadImageScreen::isOKNext);

    GameCanvas::currentScreen = DownloadImageScreen::gI();
    receive(Cmd::REQUEST_IMAGE, {0, i32(1501), 1});
    EXPECT_TRUE(DownloadImageScreen::isOKNext);
}

TEST_F(IncomingAccount, TwoImagePartsAreNumberedOneAndFourAndACutOneIsNotStored) {
    receive(Cmd::REQUEST_IMAGE, {1, i32(21000), 2, i32(1), 5, i32(1), 6});
    EXPECT_EQ(Rms::loadRMS("x2mob21000_1"), bytes({5}));
    EXPECT_EQ(Rms::loadRMS("x2mob21000_4"), bytes({6}));

    receiveFaulty(Cmd::REQUEST_IMAGE, {1, i32(21001), 3, i32(1), 5, i32(1), 6, i32(0x7FFFFFFF), 7});
    EXPECT_EQ(Rms::loadRMS("x2mob21001_2"), bytes({6}));
    EXPECT_FALSE(Rms::loadRMS("x2mob21001_3"));
}

TEST_F(IncomingAccount, ACutLoginKeepsItsWholeBlobsAndStillReloadsThePack) {
    GameScr::sks.clear();
    receiveFaulty(Cmd::LOGIN, {i16(1), 5, i16(2), 6, 7, i16(9), 8});
    EXPECT_EQ(Rms::loadRMS("tv_arrow"), bytes({5}));
    EXPECT_EQ(Rms::loadRMS("tv_effect"), bytes({6, 7}));
    EXPECT_FALSE(Rms::loadRMS("tv_image"));
    EXPECT_FALSE(GameScr::sks.empty());
}

TEST_F(IncomingAccount, ACharacterListFillsThreeSlotsAndIgnoresTheRest) {
    receive(Cmd::CHAR_LIST, {4, character(21, "a"), character(22, "b"), character(23, "c"), character(24, "d")});
    const Ref<SelectCharScr> s = SelectCharScr::gI();
    EXPECT_EQ(s->name[2], "c");
    EXPECT_EQ((std::vector<int>{s->charIDDB[2], s->gender[2], s->type[2], s->lv[2], s->parthead[2], s->partbody[2],
                                s->partleg[2]}),
              (std::vector{23, 1, 2, 9, 12, 13, 14}));
    EXPECT_TRUE(GameCanvas::currentScreen.as<DownloadImageScreen>());
    EXPECT_EQ(DownloadImageScreen::gI()->idTo, DownloadImageScreen::kToSelection);

    receive(Cmd::CHAR_LIST, {0});
    EXPECT_EQ(DownloadImageScreen::gI()->idTo, DownloadImageScreen::kToCreation);

    GameCanvas::currentScreen = screen();
    receiveFaulty(Cmd::CHAR_LIST, {2, character(25, "e"), i32(26)});
    EXPECT_EQ(s->name[0], "e");
    EXPECT_TRUE(GameScr::isCurrent()) << "a cut list offers no choice";
}

TEST_F(IncomingAccount, AFailedConnectIsFlaggedAndALostConnectionLeavesTheWorld) {
    const Ref<GameScr> left = screen();
    Controller::gI()->onConnectionFail();
    EXPECT_TRUE(left->connectCallBack && !left->isCloseConnect && GameScr::isCurrent());

    Service::gI()->SellItem(1);
    Controller::gI()->onDisconnected();
    EXPECT_TRUE(left->isCloseConnect);
    EXPECT_TRUE(GameCanvas::currentScreen.as<LoginScr>());
    EXPECT_EQ(SentMessages::take(), SentMessages::List{}) << "would go out for the next account";
}

}  // namespace
