/*
 * Exercises the friend list, private chat, the contact pop-up and the party tab through taps, long
 * presses and keys. Friends and parties are written straight into the shared game state, then the
 * windows are opened from the contact icon's sub menu or by openContact. Most checks compare the
 * exact bytes sent, where ids and text lengths take two bytes with the high one first. Several
 * tests change the list or the focus between a choice and its effect, to pin down whom the action
 * is for.
 */
#include <functional>

#include "core/Types.h"
#include "net/Contans.h"
#include "platform/Clock.h"
#include "ui/input/TField.h"
#include "ui/menu/Menu.h"
#include "windows/WindowFixture.h"
#include "windows/chat/ChatPrivate.h"
#include "windows/chat/TabChat.h"
#include "windows/social/GuiContact.h"
#include "windows/social/GuiFriend.h"
#include "windows/social/SubMenuContact.h"
#include "windows/social/TabParty.h"
#include "world/party/Party.h"

namespace {

class SocialWindows : public WindowFixture {
protected:
    // A friend has two ids that must not be mixed up: removal sends CharidDB, while a private line
    // sends charID. The record returned is the one in the list.
    static Ref<Char> addFriend(int id, std::int16_t databaseId, const std::string& name) {
        auto record = makeRef<Char>();
        record->charID = id;
        record->CharidDB = databaseId;
        record->cName = name;
        me()->vFriend.add(record);
        return record;
    }

    void openFromContactIcon(Ref<Command> SubMenuContact::*icon) {
        open(iconBar()->iconContact);
        // The temporary Ref owns the command until the tap is over, even if the tap closes the sub
        // menu that held it.
        tap(*Ref((*iconBar()->subMenu.as<SubMenuContact>()).*icon));
        tick();
    }

    void tapFriend(int row) {
        // Rows are 50 pixels apart, the first one 60 below the top of the pop-up, so row 1 is
        // tapped at 110.
        tap(GameCanvas::hw, iconBar()->friend_->popupY + 60 + row * 50);
        tick();
    }

    void openParty(bool leading) {
        addPlayer(5, 600);
        addPlayer(6, 700);
        // The first member is passed to the party as its leader, so the own id leads or stands
        // second. The isLeader flag is separate and has to be set to match.
        const Array<std::int16_t> members =
            leading ? Array<std::int16_t>{kOwnId, 5, 6} : Array<std::int16_t>{5, kOwnId, 6};
        const Array<std::int16_t> zeros(3);
        GameScr::hParty.put(9, makeRef<Party>(9, members, members[0], zeros, zeros));
        Party::gI()->isLeader = leading;
        openFromContactIcon(&SubMenuContact::iconSubParty);
    }

    void tapMember(int row) {
        tap(GameCanvas::hw, 60 + row * 50);
        tick();
    }
};

TEST_F(SocialWindows, TheFriendListRefreshesWhileOpen) {
    openFromContactIcon(&SubMenuContact::iconSubFriend);
    const Bytes request = bytes({Type_Friend::LIST, 0, kOwnId});
    // Opening the list asks for it twice.
    EXPECT_EQ(SentMessages::take(Cmd::FRIEND), (Payloads{request, request}));
    // Exactly three minutes is not yet enough; the next request goes out only once the time has
    // been passed.
    Clock::advance(180000);
    tick();
    EXPECT_EQ(SentMessages::take(Cmd::FRIEND), Payloads{});
    Clock::advance(1000);
    tick(2);
    EXPECT_EQ(SentMessages::take(Cmd::FRIEND), Payloads{request});

    tap(*iconBar()->friend_->btnUnfriend);
    EXPECT_EQ(dialogText(), "") << "nobody to remove";
    tap(*iconBar()->cmdClose);
    expectBackInGame();
}

TEST_F(SocialWindows, YesRemovesTheFriendThatTheQuestionNamed) {
    addFriend(5, 50, "Mai");
    addFriend(6, 60, "Lan");
    addFriend(7, 70, "Hoa");
    openFromContactIcon(&SubMenuContact::iconSubFriend);
    // Throws away the requests made on opening, so that the next take holds only the removal.
    SentMessages::take();
    tapFriend(1);
    // On the part of the button that lies over the first row, and held long enough to select a row.
    const Ref<Command> remove = iconBar()->friend_->btnUnfriend;
    pointerDown(remove->x + 3, remove->y + 5);
    tick(10);
    pointerUp(remove->x + 3, remove->y + 5);
    EXPECT_THAT(dialogText(), testing::EndsWith("Lan"));
    // Lan moves up from row 1 to row 0 while the question is open. The answer must still send her
    // database id, 60, and not whoever is now in row 1.
    me()->vFriend.removeElementAt(0);
    answerYes();
    EXPECT_EQ(SentMessages::take(Cmd::FRIEND), Payloads{bytes({Type_Friend::REMOVE, 0, kOwnId, 0, 60})});

    tapFriend(0);
    tap(*remove);
    // This time the friend asked about is gone before the answer, so yes sends nothing.
    me()->vFriend.removeElementAt(0);
    answerYes();
    EXPECT_EQ(SentMessages::take(Cmd::FRIEND), Payloads{});
}

TEST_F(SocialWindows, APickBelowTheLastFriendLeavesNobodyToRemove) {
    const Ref<Char> mai = addFriend(5, 50, "Mai");
    addFriend(6, 60, "Lan");
    openFromContactIcon(&SubMenuContact::iconSubFriend);
    tapFriend(0);
    // Row 2 is empty with two friends. The row is still taken as the pick, while the chat partner
    // stays Mai from the tap before; removal must go by the row and not fall back on her.
    tapFriend(2);
    EXPECT_EQ(iconBar()->friend_->indexRow, 2);
    EXPECT_EQ(Char::toCharChat, mai);
    tap(*iconBar()->friend_->btnUnfriend);
    EXPECT_EQ(dialogText(), "");
}

TEST_F(SocialWindows, APrivateLineReachesAFriendWhoIsNotOnTheMap) {
    // Another chat partner exists already, so the line could go to the wrong one if the friend
    // were not made current.
    ChatPrivate::AddNewChater(static_cast<std::int16_t>(addPlayer(4, 600, "Near")->charID), "Near");
    const Ref<Char> far = addFriend(6, 60, "Lan");
    openFromContactIcon(&SubMenuContact::iconSubFriend);
    tapFriend(0);
    tap(*iconBar()->friend_->btnChat);
    ASSERT_TRUE(GameCanvas::currentScreen.as<TabChat>());

    TabChat::tfCharFriend->setText("hi");
    tap(*TabChat::cmdchat);
    // The friend's charID 6 in two bytes, then the length 2 and the letters.
    EXPECT_EQ(SentMessages::take(Cmd::CHAT), Payloads{bytes({Type_Chat::CHAT_FRIEND, 0, 6, 0, 2, 'h', 'i'})});
    EXPECT_EQ(far->CharidDB, 60);
    tap(*TabChat::gI()->cmdClose);
    expectBackInGame();
}

TEST_F(SocialWindows, ALineToAnOfflineFriendDoesNotGoToWhoeverHasTheirDatabaseId) {
    // This player's charID equals the friend's database id. The friend's own charID is 0, and that
    // 0 must be sent rather than 60.
    addPlayer(60, 600, "Near");
    addFriend(0, 60, "Lan");
    openFromContactIcon(&SubMenuContact::iconSubFriend);
    tapFriend(0);
    tap(*iconBar()->friend_->btnChat);
    TabChat::tfCharFriend->setText("a");
    tap(*TabChat::cmdchat);
    EXPECT_EQ(SentMessages::take(Cmd::CHAT), Payloads{bytes({Type_Chat::CHAT_FRIEND, 0, 0, 0, 1, 'a'})});
}

TEST_F(SocialWindows, TheContactPopUpActsOnWhoeverHasTheFocusWhenAnOptionIsChosen) {
    const struct {
        int option;
        SentMessages::List sent;
    } cases[] = {{1, {{Cmd::FRIEND, bytes({Type_Friend::INVITE, 0, 6})}}},
                 {3, {{Cmd::PARTY, bytes({Type_Party::INVITE_PARTY, 0, 6})}}},
                 {4, {{Cmd::TRADE, bytes({Contans::INVITE_TRADE, 0, 6})}}},
                 {5, {{Cmd::COMPETED_ATTACK, bytes({0, 0, 6})}}},
                 {-1, {}}};
    const Ref<Char> first = addPlayer(5, kStartX + 30), second = addPlayer(6, kStartX - 30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        me()->charFocus = first;
        iconBar()->openContact();
        tick(3);
        ASSERT_TRUE(iconBar()->contact) << "no option runs by itself";
        // -1: the player walked off and the focus went with him.
        me()->charFocus = c.option < 0 ? nullptr : second;

        // The case without a focus still taps an option, the first in the table, and must send
        // nothing.
        const int option = std::max(c.option, 1);
        const bool scrolled = option > 2;
        if (scrolled) drag(GameCanvas::hw, 195, GameCanvas::hw, 95);
        tick(40);
        // Options are 30 pixels apart. The later ones are reached after the drag, which ends 80
        // pixels down: option 5 is tapped at 115 + 150 - 80 = 185.
        tap(GameCanvas::hw, 115 + option * 30 - (scrolled ? 80 : 0));
        tick(2);
        EXPECT_EQ(SentMessages::take(), c.sent);
        expectBackInGame();
    }
}

// "Thông tin", held until the pop-up runs it and closes: the rest of that press, its moves and its release, reach
// nothing under it.
TEST_F(SocialWindows, AnOptionChosenByALongPressKeepsTheRestOfThePressFromTheMap) {
    const struct {
        const char* name;
        // A function rather than a fixed area, so the place is read after the pop-up has closed.
        std::function<Rect()> target;
    } targets[] = {
        // On a player that may not be attacked, it opens the pop-up again.
        {"the attack button",
         [] {
             const Ref<Command> attack = hud()->slotButton(0);
             return Rect{attack->x, attack->y, attack->w, attack->h};
         }},
        {"the button pad's right arrow",
         [] {
             return Rect{GuiMain::xR - 5, GuiMain::yR - 5, 10, 10};
         }},
    };
    me()->charFocus = addPlayer(5, kStartX + 30);
    for (const auto& target : targets) {
        SCOPED_TRACE(target.name);
        standAt(kStartX);
        iconBar()->openContact();
        tick(3);
        // 175 is 115 + 2 * 30, the place of option 2.
        pointerDown(GameCanvas::hw, 175);
        tick(10);
        ASSERT_FALSE(iconBar()->contact);
        const Rect area = target.target();
        const int x = area.x + area.w / 2, y = area.y + area.h / 2;
        pointerMove(x, y);
        tick(10);
        EXPECT_EQ(tScreen::keyTouch, -1) << "the pad lit";
        EXPECT_EQ(me()->cx, kStartX) << "the character walked";
        pointerUp(x, y);
        tick(2);
        EXPECT_FALSE(iconBar()->contact) << "the release that the pop-up used up reached the attack button";
        EXPECT_EQ(me()->cx, kStartX);
    }
    // A fresh press on the same button does open the pop-up, which shows that its absence in the
    // loop came from the used-up press and not from a dead button.
    tap(*hud()->slotButton(0));
    tick(2);
    EXPECT_TRUE(iconBar()->contact);
    iconBar()->closeWindows();
}

TEST_F(SocialWindows, TheLeaderKicksOthersAndDisbands) {
    openParty(true);
    const Ref<TabParty> party = iconBar()->party;
    // Row 0 is the leader himself and gives no message; row 2 is player 6.
    for (const int row : {0, 2}) {
        tapMember(row);
        tap(*Ref(party->kich));
    }
    tap(*Ref(party->giaitan));
    EXPECT_EQ(SentMessages::take(Cmd::PARTY),
              (Payloads{bytes({Type_Party::KICK_OUT_PARTY, 0, 6}), bytes({Type_Party::DISBAND_PARTY, 0, kOwnId})}));
}

TEST_F(SocialWindows, AMemberCanOnlyLeave) {
    openParty(false);
    const Ref<TabParty> party = iconBar()->party;
    tapMember(2);
    // Kick and disband are tapped with another member selected and still send nothing; only
    // leaving does.
    for (const auto& button : {party->kich, party->giaitan, party->roi}) tap(*button);
    EXPECT_EQ(SentMessages::take(Cmd::PARTY), Payloads{bytes({Type_Party::OUT_PARTY, 0, kOwnId})});
}

TEST_F(SocialWindows, ATapOnTheRightEndOfAMemberRowPicksTheRow) {
    openParty(true);
    // Row 0 is picked first so that the move to row 1 can be seen.
    tapMember(0);
    // Inside the rows' right cap, which ends 214 pixels right of the frame.
    tap(iconBar()->party->popupX + 210, 60 + 50);
    tick();
    EXPECT_EQ(iconBar()->party->indexRow, 1);
    EXPECT_EQ(SentMessages::take(Cmd::PARTY), Payloads{});
}

TEST_F(SocialWindows, TheHighlightStopsAtTheLastMember) {
    openParty(true);
    // Five presses for three members: the highlight neither wraps nor counts on, since a single Up
    // then leads from 2 to 1.
    for (int i = 0; i < 5; ++i) press(HostKey::Down);
    EXPECT_EQ(iconBar()->party->indexRow, 2);
    press(HostKey::Up);
    EXPECT_EQ(iconBar()->party->indexRow, 1);
}

TEST_F(SocialWindows, AVillagersWordsOverThePartyKeepItsHighlightFromTheKeys) {
    openParty(true);
    tapMember(0);
    GameCanvas::menu->startAtNPC(mVector<Ref<Command>>({makeRef<Command>("Accept", GameCanvas::instance, 1)}), nullptr,
                                 "Hello");
    // While the villager's menu is open it takes the key, and the tap that closes it must not pick
    // a party row either.
    press(HostKey::Down);
    EXPECT_EQ(iconBar()->party->indexRow, 0);
    tap(*GameCanvas::menu->next);
    EXPECT_FALSE(GameCanvas::menu->showMenu);
    EXPECT_EQ(iconBar()->party->indexRow, 0);
}

TEST_F(SocialWindows, APickBelowTheLastMemberKicksNobody) {
    openParty(true);
    const Ref<TabParty> party = iconBar()->party;
    // A real member is picked first, so a kick that remembered the previous pick would send player
    // 5's id.
    tapMember(1);
    tapMember(3);
    EXPECT_EQ(party->indexRow, 3);
    tap(*Ref(party->kich));
    EXPECT_EQ(SentMessages::take(Cmd::PARTY), Payloads{});
    // The highlight may rest below the last member after a tap, and Up brings it back from 3 to
    // the last real row.
    press(HostKey::Up);
    EXPECT_EQ(party->indexRow, 2);
}

}  // namespace
