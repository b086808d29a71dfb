/*
 * Feeds account messages from the server to the client and checks what they leave behind: blobs in
 * Rms, the slots of the character list, the current screen and the requests sent back. Several
 * tests cut a message short and pass it through receiveFaulty, to show that what was read whole is
 * kept while the rest has no effect. The last test drives the Controller directly, for a failed
 * and for a lost connection.
 */
#include "account/screens/DownloadImageScreen.h"
#include "account/screens/LoginScr.h"
#include "account/screens/SelectCharScr.h"
#include "app/GameCanvas.h"
#include "core/Rms.h"
#include "net/Controller.h"
#include "net/IncomingFixture.h"
#include "net/Service.h"
#include "platform/Texture.h"
#include "world/monster/Mob.h"

namespace {

using IncomingAccount = IncomingFixture;

// Four like frames, so that every drawn frame shows it.
Payload monsterSet(int id, int rgb) {
    Texture frame(20, 40, true);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) frame.setPixel(x, y, 0xFF000000U | static_cast<std::uint32_t>(rgb));
    }
    Payload png;
    png.data = frame.encodePng();
    // Each part is a four-byte length followed by that many bytes of PNG.
    const Payload part = {i32(static_cast<int>(png.data.size())), png};
    return {1, i32(id), 4, part, part, part, part};
}

// The fields after the name arrive as gender, type, level, one that is not checked here, then
// head, body and leg.
Payload character(int id, const std::string& name) {
    return {i32(id), name, 1, 2, i16(9), 3, i16(12), i16(13), i16(14)};
}

TEST_F(IncomingAccount, AnImageIsStoredAndOnlyTheDownloadScreenIsTold) {
    // A leading 0 marks a single image: its id, then bytes up to the end of the message, with no
    // length.
    receive(Cmd::REQUEST_IMAGE, {0, i32(1500), 1, 2});
    EXPECT_EQ(Rms::loadRMS("x2mapobject1500"), bytes({1, 2}));
    EXPECT_FALSE(DownloadImageScreen::isOKNext);

    GameCanvas::currentScreen = DownloadImageScreen::gI();
    receive(Cmd::REQUEST_IMAGE, {0, i32(1501), 1});
    EXPECT_TRUE(DownloadImageScreen::isOKNext);
}

TEST_F(IncomingAccount, TwoImagePartsAreNumberedOneAndFourAndACutOneIsNotStored) {
    // A leading 1 marks a set: id, number of parts, then a length and bytes for each. Two parts
    // are stored as _1 and _4, but three as _1, _2 and _3.
    receive(Cmd::REQUEST_IMAGE, {1, i32(21000), 2, i32(1), 5, i32(1), 6});
    EXPECT_EQ(Rms::loadRMS("x2mob21000_1"), bytes({5}));
    EXPECT_EQ(Rms::loadRMS("x2mob21000_4"), bytes({6}));

    // The third part claims 0x7FFFFFFF bytes and brings one. The two before it are stored all the
    // same.
    receiveFaulty(Cmd::REQUEST_IMAGE, {1, i32(21001), 3, i32(1), 5, i32(1), 6, i32(0x7FFFFFFF), 7});
    EXPECT_EQ(Rms::loadRMS("x2mob21001_2"), bytes({6}));
    EXPECT_FALSE(Rms::loadRMS("x2mob21001_3"));
}

TEST_F(IncomingAccount, AMonsterSetThatThePackLacksShowsOnceTheServerSendsItAndIsAskedForOnce) {
    // One set in each range of image ids.
    const struct { int set, x, rgb; } cases[] = {{7, 60, 0x00AA00}, {1500, 120, 0x0000AA}, {21005, 360, 0xAA00AA}};
    std::vector<Bytes> requests;
    for (const auto& c : cases) {
        addMonster(kMob + 1 + static_cast<int>(requests.size()), c.x, c.set);
        // The id goes out with its high byte first: 1500 is sent as 0, 0, 5, 220.
        requests.push_back(bytes({1, c.set >> 24, (c.set >> 16) & 0xFF, (c.set >> 8) & 0xFF, c.set & 0xFF}));
    }
    tick(40);
    // The monsters are drawn for many frames, so comparing the whole list also shows that no set
    // was asked for twice.
    EXPECT_EQ(SentMessages::take(Cmd::REQUEST_IMAGE), requests);

    for (const auto& c : cases) receive(Cmd::REQUEST_IMAGE, monsterSet(c.set, c.rgb));
    tick(40);
    for (int i = 0; i < std::ssize(cases); ++i) {
        // Index 0 is the fixture's own monster, so the added ones start at 1.
        const Ref<Mob> mob = GameScr::vMob.elementAt(i + 1);
        // A frame of 20 by 40 pixels gives a monster of 10 by 20, as one map unit covers two
        // pixels. The lookup below doubles its coordinates for the same reason.
        EXPECT_EQ(std::pair(mob->w, mob->h), std::pair(10, 20)) << cases[i].set;
        EXPECT_EQ(pixel(2 * (mob->x - GameScr::cmx), 2 * (mob->y - GameScr::cmy)), cases[i].rgb) << cases[i].set;
    }
    EXPECT_EQ(SentMessages::take(Cmd::REQUEST_IMAGE), std::vector<Bytes>{});
}

TEST_F(IncomingAccount, ACutLoginKeepsItsWholeBlobsAndStillReloadsThePack) {
    // Emptied first, so that skills found at the end can only come from the reload.
    GameScr::sks.clear();
    // Each blob has a two-byte length. The third announces 9 bytes and holds one, so tv_image is
    // not stored.
    receiveFaulty(Cmd::LOGIN, {i16(1), 5, i16(2), 6, 7, i16(9), 8});
    EXPECT_EQ(Rms::loadRMS("tv_arrow"), bytes({5}));
    EXPECT_EQ(Rms::loadRMS("tv_effect"), bytes({6, 7}));
    EXPECT_FALSE(Rms::loadRMS("tv_image"));
    EXPECT_FALSE(GameScr::sks.empty());
}

TEST_F(IncomingAccount, ACharacterListFillsThreeSlotsAndIgnoresTheRest) {
    receive(Cmd::CHAR_LIST, {4, character(21, "a"), character(22, "b"), character(23, "c"), character(24, "d")});
    const Ref<SelectCharScr> s = SelectCharScr::gI();
    // The third slot still holds "c", so the fourth character has not overwritten it.
    EXPECT_EQ(s->name[2], "c");
    EXPECT_EQ((std::vector<int>{s->charIDDB[2], s->gender[2], s->type[2], s->lv[2], s->parthead[2], s->partbody[2],
                                s->partleg[2]}),
              (std::vector{23, 1, 2, 9, 12, 13, 14}));
    EXPECT_TRUE(GameCanvas::currentScreen.as<DownloadImageScreen>());
    EXPECT_EQ(DownloadImageScreen::gI()->idTo, DownloadImageScreen::kToSelection);

    receive(Cmd::CHAR_LIST, {0});
    EXPECT_EQ(DownloadImageScreen::gI()->idTo, DownloadImageScreen::kToCreation);

    // Back on the map, so that a change of screen would show. The second character breaks off
    // after its id, yet the first has already filled its slot.
    GameCanvas::currentScreen = screen();
    receiveFaulty(Cmd::CHAR_LIST, {2, character(25, "e"), i32(26)});
    EXPECT_EQ(s->name[0], "e");
    EXPECT_TRUE(GameScr::isCurrent()) << "a cut list offers no choice";
}

TEST_F(IncomingAccount, AFailedConnectIsFlaggedAndALostConnectionLeavesTheWorld) {
    // Held here because the lost connection replaces the current screen, while its flags are still
    // to be checked.
    const Ref<GameScr> left = screen();
    Controller::gI()->onConnectionFail();
    EXPECT_TRUE(left->connectCallBack && !left->isCloseConnect && GameScr::isCurrent());

    // Queues a message before the connection is lost; it must be dropped and not wait for the next
    // login.
    Service::gI()->SellItem(1);
    Controller::gI()->onDisconnected();
    EXPECT_TRUE(left->isCloseConnect);
    EXPECT_TRUE(GameCanvas::currentScreen.as<LoginScr>());
    EXPECT_EQ(SentMessages::take(), SentMessages::List{}) << "would go out for the next account";
}

}  // namespace
