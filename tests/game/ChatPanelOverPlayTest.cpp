/*
 * Plays with the chat panel open in a running world and checks that it shares input properly with
 * whatever lies over or under it. Windows, menus and dialogs opened above it must take their taps,
 * close, and leave the player able to walk; taps on the panel must not reach the map below, while
 * taps beside it must. Input goes through taps and keys, server messages are fed to the
 * Controller, and results are read from the focus fields and from the sent messages, which each
 * take removes.
 */
#include <functional>
#include <string>

#include "app/GameCanvas.h"
#include "core/Types.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "net/Cmd.h"
#include "net/Contans.h"
#include "net/Controller.h"
#include "net/Message.h"
#include "platform/Rect.h"
#include "support/SentMessages.h"
#include "support/WorldFixture.h"
#include "ui/Command.h"
#include "ui/RoomCommands.h"
#include "ui/dialog/MsgDlg.h"
#include "ui/input/TField.h"
#include "ui/menu/Menu.h"
#include "windows/chat/FatherChat.h"
#include "windows/chat/GuiChatClanWorld.h"
#include "windows/social/GuiContact.h"
#include "windows/trade/TradeGui.h"
#include "world/character/Char.h"
#include "world/item/ItemMap.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"

namespace {

class ChatPanelOverPlay : public WorldFixture {
protected:
    struct Point {
        int x, y;
    };
    static constexpr int kFriendId = 5, kBeside = kStartX + 30;

    // Taking removes the requests, so each call reports just those sent since the last one.
    std::vector<RoomObject> attacks() { return roomServer.takeRequests(RoomCommands::ATTACK); }

    static Ref<GuiChatClanWorld> panel() { return screen()->guiChatClanWorld; }

    // The 40 ticks let the panel finish moving before anything else is tapped.
    void togglePanel() {
        tap(*panel()->bntOpen);
        tick(40);
    }

    // Who asks, by id, and the question, as the game server sends them.
    static void receiveInvitation(int command, int id) {
        // A leading 0, the id as a big-endian short, then the question with its length. Id 5 gives
        // 0, 0, 5, 0, 3, "ask".
        Bytes payload = bytes({0, id >> 8, id, 0, 3, 'a', 's', 'k'});
        Message message(command, std::move(payload));
        Controller::gI()->onMessage(message);
    }

    // The partner asks, the player agrees, and the server starts the trade.
    void tradeFromServer() {
        // The order matters: the question sets up the partner and the dialog, the answer is
        // dropped from the sent list, and only then does the server's acceptance open the window.
        receiveInvitation(Cmd::TRADE, kFriendId);
        answerYes();
        SentMessages::take();
        Message opened(Cmd::TRADE, bytes({Contans::ACCEPT_INVITE_TRADE, 0, kFriendId}));
        Controller::gI()->onMessage(opened);
        tick();
    }

    void answerYes() {
        // A failed ASSERT here leaves just this helper; the calling test goes on.
        ASSERT_TRUE(GameCanvas::currentDialog);
        tap(*Ref(GameCanvas::msgdlg->left));
    }

    // Judged by position and not by status, so a window that still swallows the keys shows up as
    // no movement. The key is released again to leave no walk running for the next check.
    bool walksRight() {
        const int from = me()->cx;
        keyDown(HostKey::Right);
        tick(10);
        keyUp(HostKey::Right);
        return me()->cx > from;
    }
};

TEST_F(ChatPanelOverPlay, WhatOpensOverTheOpenPanelCanBeUsedAndClosedAndThePlayerWalksAfter) {
    const Ref<Char> player = addPlayer(kFriendId, kBeside);
    const Ref<Npc> elder = addNpc(3, kStartX - 30);
    const auto aimAtFriend = [&] { tapWorld(player->cx, player->cy - 40); };
    const auto contactShown = [] { return iconBar()->contact && MenuIcon::isShowTab; };
    const auto attack = [&] { tap(*hud()->bntAttack); };

    // Each case aims, opens something over the panel, tells whether it is shown, and closes it.
    // sentCommand is the message that closing must send exactly once, or -1 where none is checked.
    const struct {
        const char* name;
        std::function<void()> aim, open;
        std::function<bool()> shown;
        std::function<void()> close;
        int sentCommand;
    } cases[] = {
        {"contact, its close button", aimAtFriend, attack, contactShown, [&] { tap(*iconBar()->cmdClose); }, -1},
        {"contact, Return", aimAtFriend, attack, contactShown, [&] { press(HostKey::Return); }, -1},
        {"contact, its friend row", aimAtFriend, attack, contactShown,
         [&] {
             // The friend row is tapped at a fixed place on the screen, with a few ticks for the
             // window to appear and then to handle the tap.
             tick(3);
             tap(GameCanvas::hw, 145);
             tick(2);
         },
         Cmd::FRIEND},
        {"contact, the panel's place, then its close button", aimAtFriend, attack, contactShown,
         [&] {
             // The window has shut the panel by now. A tap where its button sits must neither
             // bring it back nor disturb the contact window above.
             tick(40);
             tap(*panel()->bntOpen);
             tick(40);
             ASSERT_TRUE(contactShown()) << "the hidden panel's button is not on top";
             EXPECT_FALSE(panel()->moveClose);
             tap(*iconBar()->cmdClose);
         },
         -1},
        {"villager's menu", [&] { tapWorld(elder->cx, elder->cy - 30); }, attack,
         [] { return GameCanvas::menu->showMenu; },
         [&] {
             tick(10);
             // Above its text, which is all it shows.
             tap(GameCanvas::hw, 40);
             tick(10);
         },
         -1},
        {"trade from the server", [] {}, [&] { tradeFromServer(); },
         [] { return iconBar()->trade && MenuIcon::isShowTab; }, [&] { tap(*iconBar()->cmdClose); }, Cmd::TRADE},
        {"party from the server", [] {}, [&] { receiveInvitation(Cmd::PARTY, kFriendId); },
         [] { return GameCanvas::currentDialog != nullptr; }, [&] { answerYes(); }, Cmd::PARTY},
        {"friend from the server", [] {}, [&] { receiveInvitation(Cmd::FRIEND, kFriendId); },
         [] { return GameCanvas::currentDialog != nullptr; }, [&] { answerYes(); }, Cmd::FRIEND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standAt(kStartX);
        // Aiming comes before the panel opens, since a tap on the open panel aims at nothing.
        c.aim();
        togglePanel();
        ASSERT_TRUE(panel()->moveClose);
        c.open();
        tick();
        ASSERT_TRUE(c.shown());
        // Drops what opening has sent, so that the count below covers closing alone.
        SentMessages::take();

        c.close();
        tick();
        EXPECT_FALSE(c.shown());
        EXPECT_FALSE(MenuIcon::isShowTab || GameCanvas::currentDialog);
        if (c.sentCommand >= 0) {
            EXPECT_EQ(SentMessages::take(c.sentCommand).size(), 1U);
        }
        EXPECT_TRUE(walksRight());
        // A menu leaves it open; a window shuts it.
        const bool wasOpen = panel()->moveClose;
        togglePanel();
        // Compared with the state before the tap, because the panel may be open or shut here
        // depending on the case.
        EXPECT_NE(panel()->moveClose, wasOpen) << "its button works";
        // The next case expects its first toggle to open the panel, so each one must end with it
        // shut.
        if (panel()->moveClose) togglePanel();
    }
}

TEST_F(ChatPanelOverPlay, AWindowOverTheOpenPickerTakesThePickerAway) {
    addPlayer(kFriendId, kBeside);
    togglePanel();
    // The icon picker belongs to one chat page, here the world channel, and has to be seen open
    // before the trade window can be shown to remove it.
    const Ref<FatherChat> page = panel()->fatherChat[GuiChatClanWorld::CHAT_WORLD];
    tap(*page->btnIconChat);
    ASSERT_TRUE(page->iconChat);
    tradeFromServer();
    ASSERT_TRUE(iconBar()->trade);
    tap(*iconBar()->cmdClose);
    tick(40);
    // Left behind, it would be drawn over the world with no input to close it.
    EXPECT_FALSE(page->iconChat || GameScr::isPaintZone);
    // The trade window shut the panel too, so it is opened anew before the picker button is
    // tapped.
    togglePanel();
    tap(*page->btnIconChat);
    EXPECT_TRUE(page->iconChat) << "it opens again";
}

TEST_F(ChatPanelOverPlay, ATapOnTheOpenPanelAimsAtNothingUnderIt) {
    togglePanel();
    // Near enough to keep a focus, and under the panel, above its field.
    constexpr int kUnder = kStartX - 40;
    const Rect frame = panel()->frame();
    const int tapY = floorAt(kUnder) - 20;
    // Map x less the camera's x is screen x; the spot must lie left of the panel's right edge, or
    // the taps below would test nothing.
    ASSERT_LT(kUnder - GameScr::cmx, frame.x + frame.w);

    // Filled by each case's add and compared in its aimed, so they have to outlive both.
    Ref<Mob> mob;
    Ref<Char> player;
    Ref<Npc> elder;
    Ref<ItemMap> item;
    const auto above = [tapY](int x) { return Point{x, tapY}; };
    // Each gives the map point to tap.
    const struct {
        const char* name;
        std::function<Point()> add;
        std::function<bool()> aimed;
    } cases[] = {
        {"monster", [&] { return above((mob = addMonster(9, kUnder))->x); }, [&] { return me()->mobFocus == mob; }},
        {"player", [&] { return above((player = addPlayer(kFriendId, kUnder))->cx); },
         [&] { return me()->charFocus == player; }},
        {"villager", [&] { return above((elder = addNpc(3, kUnder))->cx); }, [&] { return me()->npcFocus == elder; }},
        // It settles lower, into the ground.
        {"item",
         [&] {
             item = addGroundItem(33, kUnder);
             tick(10);
             return Point{item->x - 7, item->y - 14};
         },
         [&] { return me()->itemFocus == item; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standAt(kStartX);
        // Figures of an earlier case stand at the same spot and could take the tap. The player's
        // own character sits in the same list as the others and must be put back.
        GameScr::vMob.removeAllElements();
        GameScr::vNpc.removeAllElements();
        GameScr::vItemMap.removeAllElements();
        GameScr::vCharInMap.removeAllElements();
        GameScr::vCharInMap.addElement(me());
        const Point spot = c.add();
        // Above the chat field, so the tap meets the panel's body and not its text input.
        ASSERT_LT(spot.y - GameScr::cmy, panel()->fatherChat[0]->tfChar->y);
        // Held far off, it keeps the automatic aim from taking what lies near.
        me()->clearAllFocus();
        me()->itemFocus = addGroundItem(40, kStartX + 200);
        tick();
        tapWorld(spot.x, spot.y);
        EXPECT_FALSE(c.aimed());
        EXPECT_EQ(me()->statusMe, Char::A_STAND) << "no run to it";
        EXPECT_TRUE(attacks().empty());
    }
}

TEST_F(ChatPanelOverPlay, ATapBesideTheOpenPanelStillAims) {
    togglePanel();
    const Rect frame = panel()->frame();
    // The frame is in screen coordinates while figures are placed on the map, hence the camera's x
    // is added: 20 past the right edge.
    const int besideX = GameScr::cmx + frame.x + frame.w + 20;
    const Ref<Char> player = addPlayer(kFriendId, besideX);
    const Ref<Mob> mob = addMonster(9, besideX + 30);
    tick();
    tapWorld(player->cx, player->cy - 20);
    EXPECT_EQ(me()->charFocus, player);
    // The first tap on the monster moves the aim from the player to it, and the second one
    // attacks.
    tapWorld(mob->x, mob->y - 10);
    EXPECT_EQ(me()->mobFocus, mob);
    tapWorld(mob->x, mob->y - 10);
    EXPECT_EQ(attacks().size(), 1U);
}

}  // namespace
