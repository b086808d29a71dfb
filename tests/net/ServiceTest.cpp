/*
 * Calls the request methods of Service and compares the command and payload they send with exact
 * bytes. SentMessages collects the requests and is emptied by taking them, so each call is judged
 * alone. The last test looks at charMove, which decides whether a move is worth reporting and
 * notes the reported position in the character's own fields.
 */
#include "net/Service.h"

#include <functional>

#include "support/HostFixture.h"
#include "support/SentMessages.h"
#include "world/character/Char.h"
#include "world/item/Item.h"

namespace {

using Requests = HostFixture;

TEST_F(Requests, EachHasItsCommandAndLayout) {
    const Ref<Service> s = Service::gI();
    const Ref<Char> own = Char::myChar();
    // Ids 7 and 9 show where a method takes an id from the game and not from its arguments:
    // cancelTrade(4, 3) sends the partner's 9, and removeParty(8) sends own's 7.
    own->charID = 7;
    own->partnerTrade = makeRef<Char>();
    own->partnerTrade->charID = 9;
    const auto worn = makeRef<Item>();
    worn->typeUI = Item::UI_BODY;

    // Numbers go high byte first, so 258 is 1, 2 where two bytes are sent; requestShop and Quest
    // send one byte for the id and keep the low one, 2 for 258 and 0x2C for 300. Texts start with
    // a two-byte length that counts UTF-8 bytes: "é" is C3 A9 and has length 2.
    const struct {
        std::function<void()> call;
        std::int8_t command;
        Bytes payload;
    } cases[] = {
        {[&] { s->PlayerOut(); }, 7, {}},
        {[&] { s->requestChangeMap(); }, 10, {}},
        {[&] { s->HoiSinh(1); }, 20, bytes({1})},
        {[&] { s->requestPlayerInfo(258); }, 5, bytes({1, 2})},
        {[&] { s->requetsInfoMod(258); }, 6, bytes({1, 2})},
        {[&] { s->requestImage(7, 1); }, -56, bytes({1, 0, 0, 0, 7})},
        {[&] { s->requestIcon(7); }, -56, bytes({0, 0, 0, 7})},
        {[&] { s->requestADD_BASE_POINT(2, 5); }, 16, bytes({1, 2, 0, 5})},
        {[&] { s->HocSkill(1, 3); }, 60, bytes({1, 0, 0, 0, 3})},
        {[&] { s->ThachDau(1, 3); }, 62, bytes({1, 0, 3})},
        {[&] { s->ChangeFlag(4); }, 63, bytes({4})},
        {[&] { s->requestDanhKhu(); }, 46, {}},
        {[&] { s->requestChangeKhu(4); }, 45, bytes({4})},
        {[&] { s->requestinventory(); }, 30, {}},
        {[&] { s->useItem(3, worn); }, 9, bytes({5, 3})},
        {[&] { s->giveUpItem(3); }, 13, bytes({3})},
        {[&] { s->SellItem(3); }, 51, bytes({3})},
        {[&] { s->GoItemTrangBi(3); }, 36, bytes({3})},
        {[&] { s->requestMenuShop(); }, 55, {}},
        {[&] { s->requestShop(258); }, 54, bytes({2})},
        {[&] { s->BuyItemShop(1, 3); }, 18, bytes({1, 0, 3})},
        {[&] { s->Quest(0, 300, 1); }, 43, bytes({0, 0x2C, 1})},
        {[&] { s->inviteTrade(0, 3); }, 34, bytes({0, 0, 3})},
        {[&] { s->acceptTrade(1, 3); }, 34, bytes({1, 0, 3})},
        {[&] { s->moveItemTrade(2, 3, 1, 4); }, 34, bytes({2, 0, 3, 1, 0, 4})},
        {[&] { s->doTrade(5, 3); }, 34, bytes({5, 0, 3})},
        {[&] { s->cancelTrade(4, 3); }, 34, bytes({4, 0, 9})},
        {[&] { s->comfirmTrade(6, 3); }, 34, bytes({6, 0, 3})},
        {[&] { s->chat("hi", 0); }, 19, bytes({0, 0, 2, 'h', 'i'})},
        {[&] { s->chatGlobal("é", 1); }, 19, bytes({1, 0, 2, 0xC3, 0xA9})},
        {[&] { s->chatPrivate(2, 258, ""); }, 19, bytes({2, 1, 2, 0, 0})},
        {[&] { s->inviteParty(3, 0); }, 32, bytes({0, 0, 3})},
        {[&] { s->AcceptParty(1, 3); }, 32, bytes({1, 0, 3})},
        {[&] { s->leaveParty(2, 7); }, 32, bytes({2, 0, 7})},
        {[&] { s->requestjoinParty(3, 5); }, 32, bytes({3, 0, 5})},
        {[&] { s->kickPlayeleaveParty(4, 3); }, 32, bytes({4, 0, 3})},
        {[&] { s->removeParty(8); }, 32, bytes({8, 0, 7})},
        {[&] { s->requestAddfriend(0, 3); }, 40, bytes({0, 0, 3})},
        {[&] { s->AcceptFriend(1, 3); }, 40, bytes({1, 0, 3})},
        {[&] { s->deleteFriend(2, 7, 9); }, 40, bytes({2, 0, 7, 0, 9})},
        {[&] { s->requestFriendList(3, 7); }, 40, bytes({3, 0, 7})},
    };
    for (const auto& c : cases) {
        c.call();
        // Exactly one message per call: a second one would fail the comparison, and so would one
        // left over from the call before.
        EXPECT_EQ(SentMessages::take(), (SentMessages::List{{c.command, c.payload}}));
    }
}

TEST_F(Requests, OneThatCannotBeBuiltIsNotSent) {
    // No partnerTrade is set in this test, so there is no partner id to send.
    Service::gI()->cancelTrade(Contans::CANCEL_TRADE, 3);
    // The length of a text has to fit into two bytes, at most 65535, and 70000 does not.
    Service::gI()->chat(std::string(70000, 'a'), 0);
    EXPECT_EQ(SentMessages::take(), SentMessages::List{});
    EXPECT_EQ(takeFailures().size(), 1U);
}

TEST_F(Requests, AMoveIsReportedWhenFarOrAtRest) {
    // While running or falling, 24 on either axis is too near to report and 25 is far enough.
    // Standing or knocked out, a distance of 1 will do. Without any distance nothing is reported,
    // and during a map change not even 99 is.
    const struct {
        const char* name;
        int status, dx, dy;
        bool changingMap, reported;
    } cases[] = {
        {"running, near", Char::A_RUN, 24, -24, false, false}, {"running, far", Char::A_RUN, -25, 0, false, true},
        {"falling, far", Char::A_FALL, 0, 25, false, true},    {"standing", Char::A_STAND, 1, 0, false, true},
        {"knocked out", Char::A_DEADFLY, 0, 1, false, true},   {"not moved", Char::A_STAND, 0, 0, false, false},
        {"changing map", Char::A_STAND, 99, 0, true, false}};
    const Ref<Char> own = Char::myChar();
    for (const auto& c : cases) {
        own->cxSend = own->cySend = 100;
        own->cactFirst = 0;
        own->cx = 100 + c.dx;
        own->cy = 100 + c.dy;
        own->statusMe = c.status;
        Char::ischangingMap = c.changingMap;
        Service::gI()->charMove();
        // A report moves cxSend and cySend to the present place and cactFirst to the status.
        // Without one all three keep their values, so small steps add up until they are far
        // enough.
        EXPECT_EQ(std::tuple(own->cxSend, own->cySend, own->cactFirst),
                  c.reported ? std::tuple(own->cx, own->cy, c.status) : std::tuple(100, 100, 0))
            << c.name;
    }
}

}  // namespace
