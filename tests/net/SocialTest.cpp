/*
 * Feeds server messages into the game with receive() and checks two things: the state they leave
 * behind and the requests the game sends in answer. The first fixture covers parties, friends,
 * chat and dialogs; the second starts each test with a trade already open. SentMessages::take()
 * removes what it returns, so each check sees only what was sent since the one before. Two-byte
 * ids are written with i16() on the way in and show up as a 0 and the id in the expected bytes.
 */
#include <functional>

#include "app/GameCanvas.h"
#include "game/hud/MenuIcon.h"
#include "net/Contans.h"
#include "net/IncomingFixture.h"
#include "platform/Clock.h"
#include "platform/Rect.h"
#include "ui/Command.h"
#include "ui/dialog/Dialog.h"
#include "ui/notice/InfoServer.h"
#include "windows/chat/ChatManager.h"
#include "windows/chat/ChatPopup.h"
#include "windows/chat/ChatPrivate.h"
#include "windows/chat/ChatWorld.h"
#include "windows/chat/NodeChat.h"
#include "windows/screens/SettingScreen.h"
#include "windows/trade/TradeGui.h"
#include "world/item/Item.h"
#include "world/party/Party.h"

using testing::ElementsAre;

namespace {

std::vector<std::string> namesOf(const mVector<Ref<Char>>& characters) {
    std::vector<std::string> names;
    for (const Ref<Char> character : characters) names.push_back(character->cName);
    return names;
}

class IncomingSocial : public IncomingFixture {
protected:
    // Sends the whole table of party 40: its leader, then three members. The leader is the only
    // thing that varies between calls.
    static void partyLedBy(int leader) {
        const auto member = [](int id) -> Payload { return {i16(id), i16(5), i16(12)}; };
        receive(Cmd::PARTY, {6, i16(40), i16(leader), 3, member(kOwn), member(kOther), member(kAbsent)});
    }
};

TEST_F(IncomingSocial, AnInvitationIsAnsweredOnlyByItsYes) {
    for (const int command : {Cmd::PARTY, Cmd::FRIEND, Cmd::TRADE}) {
        receive(command, {0, i16(kOther), "Join?"});
        EXPECT_EQ(dialogText(), "Join?");
        // The right button refuses and the left one accepts. The single answer found at the end of
        // the round proves that the refusal sent nothing.
        GameCanvas::currentDialog->right->performAction();
        EXPECT_FALSE(GameCanvas::currentDialog);

        receive(command, {0, i16(kOther), "Join?"});
        GameCanvas::currentDialog->left->performAction();
        EXPECT_THAT(SentMessages::take(command), ElementsAre(bytes({1, 0, kOther})));
    }
}

TEST_F(IncomingSocial, EachPartyTableSaysWhoLeads) {
    partyLedBy(kOwn);
    EXPECT_TRUE(Party::gI()->isLeader);
    partyLedBy(kOther);
    EXPECT_FALSE(Party::gI()->isLeader);
    // Both tables were for party 40, so the second must replace the first and not add an entry.
    EXPECT_EQ(GameScr::hParty.size(), 1);
}

TEST_F(IncomingSocial, APartyEndsWhenItIsDownToOneLeftOrDissolved) {
    partyLedBy(kOwn);
    // One of three leaves, which keeps the party going with two.
    receive(Cmd::PARTY, {2, i16(kAbsent)});
    EXPECT_THAT(namesOf(Party::vCharinParty), ElementsAre("Hero", "Lan"));

    // The first ending starts from the two that are left, so only one would remain. The others
    // start from a full table of three: the player leaves, then the party is dissolved.
    for (const Payload& ending : {Payload{2, i16(kOther)}, Payload{2, i16(kOwn)}, Payload{8, i16(40)}}) {
        receive(Cmd::PARTY, ending);
        EXPECT_EQ(Party::vCharinParty.size() + GameScr::hParty.size(), 0);
        partyLedBy(kOther);
    }
    receive(Cmd::PARTY, {8, i16(40)});
    EXPECT_EQ(std::tuple(other->idParty, other->isLeader), std::tuple(-1, false));
}

TEST_F(IncomingSocial, PlayersNearbyReplaceTheLastList) {
    receive(Cmd::PARTY, {7, 1, i16(20), "An", i16(-1)});
    receive(Cmd::PARTY, {7, 2, i16(21), "Binh", i16(4), i16(22), "Chi", i16(-1)});
    EXPECT_THAT(namesOf(GameScr::charnearByme), ElementsAre("Binh", "Chi"));
}

TEST_F(IncomingSocial, FriendsAreListedAddedOnceAndRemovedByTheIdTheyHave) {
    // An entry that starts with 0 carries one id, here 30; one that starts with 1 carries two,
    // here 21 and 31.
    receive(Cmd::FRIEND, {3, 2, 0, i16(30), "Off", i16(4), 1, i16(21), i16(31), "On", i16(6)});
    // The second kOther is a duplicate and kAbsent is nobody the game knows, so just "Lan" is
    // added.
    for (const int id : {kOther, kOther, kAbsent}) receive(Cmd::FRIEND, {1, i16(id)});
    EXPECT_THAT(namesOf(own->vFriend), ElementsAre("Off", "On", "Lan"));

    // A removal names two ids. 31 does not remove "On", which goes by 21, so the list stays at
    // three. The next message takes out both "On" by 21 and "Off" by 30.
    receive(Cmd::FRIEND, {2, i16(0), i16(31)});
    EXPECT_EQ(own->vFriend.size(), 3);
    receive(Cmd::FRIEND, {2, i16(21), i16(30)});
    EXPECT_THAT(namesOf(own->vFriend), ElementsAre("Lan"));
}

TEST_F(IncomingSocial, ChatReachesItsChannel) {
    const Ref<ChatTab> publicTab = ChatManager::gI()->chatTabs.elementAt(0);
    const int linesBefore = publicTab->contents.size();
    // A line from a character who is not there leaves the public tab as it was.
    receive(Cmd::CHAT, {0, i16(kAbsent), "boo"});
    EXPECT_EQ(publicTab->contents.size(), linesBefore);
    receive(Cmd::CHAT, {0, i16(kOther), "hello"});
    EXPECT_THAT(other->chatPopup->says, ElementsAre("hello"));
    EXPECT_THAT(publicTab->contents.lastElement(), testing::HasSubstr("hello"));

    receive(Cmd::CHAT, {1, i16(0), "Lan", "all"});
    receive(Cmd::CHAT, {2, i16(kOther), "Lan", i16(kOwn), "Hero", "psst"});
    EXPECT_EQ(std::tuple(ChatWorld::listNodeChat.size(), ChatPrivate::vOtherchar.size()), std::tuple(1, 1));
}

TEST_F(IncomingSocial, BannersQueueUpToABound) {
    for (int i = 0; i < 500; ++i) {
        receive(Cmd::SERVER_CHAT, {std::to_string(i)});
        receive(Cmd::CHAT, {1, i16(0), "Lan", "all"});
    }
    // The first banner is still in front after 500 rounds, so the bound is not kept by throwing
    // out the oldest.
    EXPECT_EQ(GameScr::listInfoServer.elementAt(0)->text, "Admin: 0");
    EXPECT_LT(GameScr::listInfoServer.size(), 500);
}

TEST_F(IncomingSocial, PrivateChatCannotGrowWithoutBound) {
    const auto whisper = [](int id, const std::string& text) {
        receive(Cmd::CHAT, {2, i16(id), std::to_string(id), i16(kOwn), "Hero", text});
    };
    for (int id = 100; id < 600; ++id) {
        whisper(kOther, "psst");
        whisper(id, "psst");
    }
    // Two ways for a single message to be too big: 5000 line breaks must not turn into as many
    // lines, and 30000 letters must be cut to fewer than 5000.
    whisper(kOther, std::string(5000, '\n'));
    whisper(kOther, std::string(30000, 'a'));
    const auto& lines = ChatPrivate::vOtherchar.elementAt(0)->listChat;
    EXPECT_LT(ChatPrivate::vOtherchar.size(), 500);
    EXPECT_LT(lines.size(), 500);
    EXPECT_LT(lines.elementAt(1)->listEmoLine.size(), 500);
    EXPECT_LT(lines.elementAt(0)->textdai.size(), 5000U);
}

TEST_F(IncomingSocial, EveryDialogOfTheServerCanBeLeft) {
    const struct {
        int command, kind;
        Ref<Command> Dialog::*button;
    } cases[] = {{Cmd::REGISTER, 1, &Dialog::center},
                 {Cmd::DIALOG, 0, &Dialog::center},
                 {Cmd::DIALOG, 1, &Dialog::left},
                 {Cmd::DIALOG, 1, &Dialog::right}};
    for (const auto& c : cases) {
        receive(c.command, {c.kind, "Text"});
        EXPECT_EQ(dialogText(), "Text");
        (*GameCanvas::currentDialog.*c.button)->performAction();
        EXPECT_FALSE(GameCanvas::currentDialog);
    }
    // This dialog has no button pressed: it survives the first tick and is gone after the Clock
    // has moved on. Kind 4 then sets thongbao without opening a dialog, and kind 5 changes
    // neither.
    receive(Cmd::DIALOG, {2, "Soon gone", i32(3)});
    tick();
    EXPECT_EQ(dialogText(), "Soon gone");
    Clock::advance(5000);
    tick();
    receive(Cmd::DIALOG, {4, "Notice"});
    receive(Cmd::DIALOG, {5, "Nothing"});
    EXPECT_EQ(std::tuple(dialogText(), GameCanvas::thongbao), std::tuple("", "Notice"));
}

class IncomingTrade : public IncomingFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, and the item templates must be there before an offer
        // names kSword.
        IncomingFixture::SetUp();
        receiveItemTemplates();
        receive(Cmd::TRADE, {1, i16(kOther)});
    }

    static Ref<TradeGui> window() { return iconBar()->trade; }
    // The third value tells an offer, 0, from its withdrawal, 1.
    static void offer(int who, int itemId) { receive(Cmd::TRADE, {2, 0, 0, i16(who), i16(itemId), i16(kSword)}); }
    // Skips empty slots, so the size of the result is the number of items held.
    static std::vector<int> idsOf(const Array<Ref<Item>>& items) {
        std::vector<int> ids;
        for (const Ref<Item>& item : items) {
            if (item) ids.push_back(item->itemId);
        }
        return ids;
    }
    int offeredCount() const {
        return static_cast<int>(idsOf(own->ItemMyTrade).size() + idsOf(other->ItemParnerTrade).size());
    }
};

TEST_F(IncomingTrade, RunsFromTheOffersToTheEnd) {
    for (const int who : {kOwn, kOther}) {
        for (const int itemId : {5, 6, 5}) offer(who, itemId);
        receive(Cmd::TRADE, {2, 0, 1, i16(who), i16(5)});
    }
    // Withdrawing 5 from 5, 6, 5 takes away only the first one on the player's own side, while the
    // partner's side is left with just 6.
    EXPECT_THAT(idsOf(own->ItemMyTrade), ElementsAre(6, 5));
    EXPECT_THAT(idsOf(other->ItemParnerTrade), ElementsAre(6));

    receive(Cmd::TRADE, {6, i16(kOther)});
    // block1 stands for the player's own side and block2 for the partner's, which is the one that
    // message 6 has locked.
    EXPECT_EQ(std::tuple(window()->block1, window()->block2), std::tuple(false, true));
    receive(Cmd::TRADE, {3, i16(kOther), " agrees"});
    EXPECT_EQ(dialogText(), "Lan agrees");
    // The offers are cleared as soon as the question appears, before the player has answered it.
    EXPECT_EQ(offeredCount(), 0);
    GameCanvas::currentDialog->left->performAction();

    receive(Cmd::TRADE, {5});
    EXPECT_FALSE(window() || own->partnerTrade || MenuIcon::isShowTab);
    EXPECT_THAT(SentMessages::take(Cmd::TRADE), ElementsAre(bytes({5, 0, kOther})));
}

TEST_F(IncomingTrade, ACancelLeavesNoOffersAndIsNotEchoed) {
    for (int itemId = 0; itemId < 9; ++itemId) offer(kOwn, itemId);
    offer(kOther, 1);
    // Ten offers went in and nine are held, so one was turned away.
    EXPECT_EQ(offeredCount(), 9);
    receive(Cmd::TRADE, {4, i16(kOther), " left"});
    EXPECT_EQ(std::tuple(offeredCount(), dialogText()), std::tuple(0, "Lan left"));
    EXPECT_FALSE(window());
    EXPECT_THAT(SentMessages::take(Cmd::TRADE), ElementsAre());
}

TEST_F(IncomingTrade, WhatArrivesAfterThePlayerClosedItIsGoneByTheNextTrade) {
    // The server may still send offers and a lock for a trade the player has just closed. None of
    // that may show up in the next trade, even with the same partner.
    iconBar()->cmdClose->performAction();
    offer(kOwn, 1);
    offer(kOther, 2);
    receive(Cmd::TRADE, {6, i16(kOther)});
    receive(Cmd::TRADE, {1, i16(kOther)});
    EXPECT_EQ(offeredCount(), 0);
    EXPECT_FALSE(window()->block2);
}

TEST_F(IncomingTrade, AMapChangeLeavesTheTradeGoingUntilItsCloseButton) {
    addBagItem(0, kSword);
    receive(Cmd::CHANGE_MAP, {mapChange(), i16(0)});
    EXPECT_TRUE(window());
    EXPECT_THAT(SentMessages::take(Cmd::TRADE), ElementsAre());
    // The new map becomes playable only after some ticks, and the taps below need the game screen
    // to be current.
    ASSERT_TRUE(tickUntil([] {
        Clock::advance(1000);
        return GameScr::isCurrent();
    }));

    // The order matters: the tap picks the item, cmdUpItem offers it, and only then is the side
    // locked.
    tap(window()->popupX + 35, window()->popupY + 167);
    tap(*window()->cmdUpItem);
    const Rect lock = window()->lockArea();
    tap(lock.x + lock.w / 2, lock.y + lock.h / 2);
    EXPECT_THAT(SentMessages::take(Cmd::TRADE), ElementsAre(bytes({Contans::MOVE_ITEM_TRADE, 0, kOther, 0, 0, kSword}),
                                                            bytes({Contans::LOCK_TRADE, 0, kOther})));
    tap(*iconBar()->cmdClose);
    EXPECT_FALSE(window());
    EXPECT_THAT(SentMessages::take(Cmd::TRADE), ElementsAre(bytes({Contans::CANCEL_TRADE, 0, kOther})));
}

// Another screen is current, so the map comes with a new game screen, whose bar has none of the old one's windows.
TEST_F(IncomingTrade, AMapChangeThatDropsTheWindowCallsTheTradeOff) {
    const struct {
        const char* name;
        std::function<void()> leaveGameScreen;
    } cases[] = {{"settings", [] { SettingScreen::gI()->switchToMe(); }},
                 {"a second map change", [] {
                      receive(Cmd::CHANGE_MAP, {mapChange(), i16(0)});
                  }}};
    // Ends the trade that SetUp opened and discards its cancel message, so that each case starts
    // from none.
    tap(*iconBar()->cmdClose);
    SentMessages::take(Cmd::TRADE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        receive(Cmd::TRADE, {1, i16(kOther)});
        ASSERT_TRUE(window());
        c.leaveGameScreen();
        ASSERT_FALSE(GameScr::isCurrent());
        // Leaving the screen says nothing to the server yet; the cancel goes out when the next map
        // arrives.
        EXPECT_THAT(SentMessages::take(Cmd::TRADE), ElementsAre());

        receive(Cmd::CHANGE_MAP, {mapChange(), i16(0)});
        EXPECT_FALSE(window());
        EXPECT_THAT(SentMessages::take(Cmd::TRADE), ElementsAre(bytes({Contans::CANCEL_TRADE, 0, kOther})));
        ASSERT_TRUE(tickUntil([] {
            Clock::advance(1000);
            return GameScr::isCurrent();
        }));
        // The cancel is sent once and is not repeated while the map loads.
        EXPECT_THAT(SentMessages::take(Cmd::TRADE), ElementsAre());
    }
}

TEST_F(IncomingTrade, AThirdPlayerCannotBreakIn) {
    addPlayer(10, 300);
    receive(Cmd::TRADE, {0, i16(10), "Trade?"});
    EXPECT_EQ(own->partnerTrade, other);
    EXPECT_FALSE(GameCanvas::currentDialog);
}

}  // namespace
