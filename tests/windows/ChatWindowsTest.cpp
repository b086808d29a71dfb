#include <functional>
#include <vector>

#include "core/Types.h"
#include "net/incoming/Dialogs.h"
#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "ui/input/TField.h"
#include "ui/text/mResources.h"
#include "windows/WindowFixture.h"
#include "windows/chat/ChatPrivate.h"
#include "windows/chat/ChatTextField.h"
#include "windows/chat/GuiChatClanWorld.h"
#include "windows/chat/Iconchat.h"
#include "windows/chat/NodeChat.h"
#include "windows/chat/TabChat.h"

namespace {

class ChatWindows : public WindowFixture {
protected:
    static Ref<GuiChatClanWorld> panel() { return screen()->guiChatClanWorld; }
    static Ref<FatherChat> worldPage() { return panel()->fatherChat[GuiChatClanWorld::CHAT_WORLD]; }

    void togglePanel() {
        tap(*panel()->bntOpen);
        tick(40);
    }

    void tapPicker(Rect grid, int column, int row) { tap(grid.x + 14 + column * 28, grid.y + 14 + row * 28); }
};

TEST_F(ChatWindows, ThePanelSlidesInSendsAndSlidesOut) {
    press(HostKey{'q'});
    togglePanel();
    const Ref<TField> field = worldPage()->tfChar;
    ASSERT_GE(field->x, -5);
    tap(*worldPage()->btnChat);
    EXPECT_EQ(SentMessages::take(Cmd::CHAT), Payloads{}) << "a key pressed while it was shut is not kept";

    tap(field->x + 20, field->y + 5);
    enter("hi");
    tap(*worldPage()->btnChat);
    EXPECT_EQ(SentMessages::take(Cmd::CHAT), Payloads{bytes({Type_Chat::CHAT_WORLD, 0, 2, 'h', 'i'})});
    EXPECT_EQ(field->getText(), "");

    togglePanel();
    EXPECT_EQ(panel()->bntOpen->x, 0);
    EXPECT_EQ(iconBar()->indexpICon, MenuIcon::kNone);
}

TEST_F(ChatWindows, ShuttingThePanelWithoutSendingGivesTheKeysBackToTheGame) {
    togglePanel();
    const Ref<TField> field = worldPage()->tfChar;
    tap(field->x + 20, field->y + 5);
    ASSERT_TRUE(field->isFocus);
    // Shut at once, as a player does who changes their mind.
    tap(*panel()->bntOpen);

    const auto walksRight = [&] {
        const int from = me()->cx;
        keyDown(HostKey::Right);
        tick(10);
        keyUp(HostKey::Right);
        return me()->cx > from;
    };
    EXPECT_TRUE(walksRight());
    type("abc");
    press(HostKey{'d'});
    tick(40);
    EXPECT_FALSE(field->isFocus);
    EXPECT_EQ(field->getText(), "");

    tapWorld(me()->cx - 40, me()->cy - 20);
    togglePanel();
    togglePanel();
    EXPECT_FALSE(field->isFocus);
    EXPECT_TRUE(walksRight());
}

TEST_F(ChatWindows, ShuttingThePanelOpensNoKeyboardForAFieldUsedBefore) {
    // The map-chat field took the focus last, and keeps that record after its line went out.
    tap(*hud()->btnChatMap);
    enter("hi");
    togglePanel();
    // A drag of the list that ends on the field focuses it without a keyboard of its own.
    const Ref<TField> field = worldPage()->tfChar;
    drag(field->x + 20, field->y - 60, field->x + 20, field->y + 5);
    tick();
    ASSERT_TRUE(field->isFocus);
    tap(*panel()->bntOpen);

    const int from = me()->cx;
    keyDown(HostKey::Right);
    tick(10);
    keyUp(HostKey::Right);
    EXPECT_GT(me()->cx, from) << "the keys are the game's";
}

TEST_F(ChatWindows, ThePanelShutWhileOpeningLeavesItsButtonAtTheEdge) {
    // A moving button is hard to tap, so it is pressed here.
    for (const int ticks : {4, 8, 12, 16, 19}) {
        panel()->bntOpen->performAction();
        tick(ticks);
        panel()->bntOpen->performAction();
        tick(80);
        EXPECT_EQ(panel()->bntOpen->x, 0) << ticks;
    }
}

TEST_F(ChatWindows, ANewGameScreenLaysThePanelOutAlikeAfterAContactPopUp) {
    iconBar()->openContact();
    const Ref<GuiChatClanWorld> later = makeRef<GameScr>(false)->guiChatClanWorld;
    EXPECT_EQ(std::pair(later->x, later->y), std::pair(-153, 17));
    EXPECT_EQ(later->fatherChat[GuiChatClanWorld::CHAT_WORLD]->tfChar->y, worldPage()->tfChar->y);
}

TEST_F(ChatWindows, ThePickerAppendsACodeAndItsSpareCellsChooseNothing) {
    togglePanel();
    tap(*worldPage()->btnIconChat);
    const Rect grid = worldPage()->iconChat->grid;
    tapPicker(grid, 5, 1);
    EXPECT_FALSE(worldPage()->iconChat);

    tap(*worldPage()->btnIconChat);
    for (int i = 0; i < 2; ++i) {
        drag(grid.x + 20, grid.y + 130, grid.x + 20, grid.y + 10);
        tick(50);
    }
    tapPicker(grid, 4, 4);
    tapPicker(grid, 5, 4);
    ASSERT_TRUE(worldPage()->iconChat);
    tapPicker(grid, 3, 4);
    EXPECT_EQ(worldPage()->tfChar->getText(), "z:)z(headbang)");

    tap(*worldPage()->btnIconChat);
    tap(390, 5);
    EXPECT_FALSE(worldPage()->iconChat || GameScr::isPaintZone);
}

// The send button sends over the open picker, as it is the first to see the tap; the rest only close the picker.
TEST_F(ChatWindows, ATapBesideThePanelsPickerOnlyClosesIt) {
    struct Case {
        const char* control;
        std::function<void()> first, second;
        std::function<bool()> acted;
    };
    const auto field = [] { return worldPage()->tfChar; };
    const auto tapField = [&, this] { tap(field()->x + 20, field()->y + 5); };
    const auto tapSend = [this] { tap(*worldPage()->btnChat); };
    const std::vector<Case> cases = {
        {"field", tapField, tapField, [&] { return field()->isFocus; }},
        {"clan tab", [this] { tap(panel()->x + 35 + GuiChatClanWorld::xMove + 15, GameCanvas::h - 40); },
         [this] { tap(panel()->x + 35 + GuiChatClanWorld::xMove + 15, GameCanvas::h - 40); },
         [] { return panel()->selectTab == GuiChatClanWorld::CHAT_CLAN; }},
        // Held on an emoticon until it is chosen, then let go on the send button.
        {"send, after a long press in the picker",
         [this] {
             const Rect grid = worldPage()->iconChat->grid;
             pointerDown(grid.x + 14, grid.y + 14);
             tick(10);
             const Ref<Command> send = worldPage()->btnChat;
             pointerUp(send->x + send->w / 2, send->y + send->h / 2);
         },
         tapSend, [] { return !SentMessages::take(Cmd::CHAT).empty(); }},
    };
    togglePanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        panel()->selectTab = GuiChatClanWorld::CHAT_WORLD;
        field()->setText("hi");
        tap(*worldPage()->btnIconChat);
        ASSERT_TRUE(worldPage()->iconChat);
        c.first();
        tick();
        EXPECT_FALSE(worldPage()->iconChat || GameScr::isPaintZone);
        EXPECT_FALSE(c.acted()) << "the tap that closed the picker reached what lay under it";
        c.second();
        tick();
        EXPECT_TRUE(c.acted());
        field()->setFocusWithKb(false);
    }
}

TEST_F(ChatWindows, APrivateLineGoesToTheSelectedConversation) {
    TabChat::gI()->switchToMe();
    const auto send = [&](const char* text) {
        TabChat::tfCharFriend->setText(text);
        tap(*TabChat::cmdchat);
        EXPECT_EQ(TabChat::tfCharFriend->getText(), "");
    };
    send("nobody");

    addPlayer(6, 600, "Lan");
    ChatPrivate::AddNewChater(5, "Mai");
    ChatPrivate::nTinChuaDoc = ChatPrivate::AddNewChater(6, "Lan")->nTinChuaDoc = 3;
    send("a");
    send("  ");
    tap(70, 52);
    tap(70, 200);
    EXPECT_EQ(TabChat::gI()->indexRow, 1) << "a tap under the list keeps the selection";
    send("b");
    EXPECT_EQ(SentMessages::take(Cmd::CHAT), (Payloads{bytes({Type_Chat::CHAT_FRIEND, 0, 5, 0, 1, 'a'}),
                                                       bytes({Type_Chat::CHAT_FRIEND, 0, 6, 0, 1, 'b'})}));
    EXPECT_EQ(ChatPrivate::nTinChuaDoc, 0);

    tap(*TabChat::cmdIconChat);
    tapPicker(TabChat::iconChat->grid, 5, 1);
    EXPECT_EQ(TabChat::tfCharFriend->getText(), "z:)z");
    EXPECT_FALSE(TabChat::gI()->isPaintListIcon);
}

TEST_F(ChatWindows, AQuestionOverTheOpenPanelKeepsItsFieldFromTapsAndTyping) {
    togglePanel();
    const Ref<TField> field = worldPage()->tfChar;
    Incoming::askPlayer("Lan?", screen()->cmdComfirmFriend);
    // Where the field lies within the box's tap area.
    tap(field->x + field->width - 40, field->y + 5);
    ASSERT_TRUE(GameCanvas::currentDialog);
    type("abc");
    tick();
    EXPECT_FALSE(field->isFocus);
    EXPECT_FALSE(Keyboard::current());
    EXPECT_EQ(field->getText(), "");
}

// The screen last saw the pointer on the Clan tab, at the end of a drag, which switches nothing. A tap on the words
// of a notice is no answer and no dismissal; once the notice has gone by itself, the tabs must not take that tap
// for one of their own at the place they last saw.
TEST_F(ChatWindows, ATapOnANoticeSwitchesNoTabUnderItOnceItHasGone) {
    togglePanel();
    const int clanTab = panel()->x + 35 + GuiChatClanWorld::xMove + 15, tabs = GameCanvas::h - 40;
    drag(clanTab, tabs - 60, clanTab, tabs);
    tick();
    ASSERT_EQ(panel()->selectTab, GuiChatClanWorld::CHAT_WORLD);
    constexpr int kSeconds = 3;
    GameCanvas::startDlgTime("Notice", makeRef<Command>("", 0), kSeconds);
    tick();
    tap(GameCanvas::hw, GameCanvas::msgdlg->y + 10);
    ASSERT_TRUE(GameCanvas::currentDialog);
    Clock::advance((kSeconds + 1) * 1000);
    tick(3);
    ASSERT_FALSE(GameCanvas::currentDialog);
    EXPECT_EQ(panel()->selectTab, GuiChatClanWorld::CHAT_WORLD);
}

TEST_F(ChatWindows, AQuestionOverPrivateChatKeepsTheConversationChosen) {
    for (int id = 1; id <= 5; ++id) ChatPrivate::AddNewChater(id, "P" + std::to_string(id));
    TabChat::gI()->switchToMe();
    tap(90, 24);
    ASSERT_EQ(TabChat::gI()->indexRow, 0);
    Incoming::askPlayer("Lan?", screen()->cmdComfirmFriend);
    // The fifth row, under the box.
    tap(90, 136);
    EXPECT_EQ(TabChat::gI()->indexRow, 0);
    GameCanvas::endDlg();
    TabChat::tfCharFriend->setText("a");
    tap(*TabChat::cmdchat);
    EXPECT_EQ(SentMessages::take(Cmd::CHAT), Payloads{bytes({Type_Chat::CHAT_FRIEND, 0, 1, 0, 1, 'a'})});
}

TEST_F(ChatWindows, ThePrivatePickerLeavesThePanelsPickerSeen) {
    togglePanel();
    tap(*worldPage()->btnIconChat);
    ChatPrivate::AddNewChater(5, "Mai");
    TabChat::gI()->switchToMe();
    tap(*TabChat::cmdIconChat);
    tapPicker(TabChat::iconChat->grid, 5, 1);
    EXPECT_TRUE(worldPage()->iconChat && GameScr::isPaintZone) << "the panel's picker would take taps unseen";
}

TEST_F(ChatWindows, AnEmoticonPickedOverTheListLeavesTheConversation) {
    // Where the picker opens before any pop-up has been laid out: over the list.
    GameScr::popupX = GameScr::popupY = 0;
    ChatPrivate::AddNewChater(5, "Mai");
    ChatPrivate::AddNewChater(6, "Lan");
    const Ref<TabChat> chat = TabChat::gI();
    chat->switchToMe();
    tap(*TabChat::cmdIconChat);
    tapPicker(TabChat::iconChat->grid, 2, 0);
    tick(2);
    EXPECT_EQ(TabChat::tfCharFriend->getText(), NodeChat::maEmo[2]);
    EXPECT_EQ(chat->indexRow, 0);
}

// Each row is a control of the private chat under the picker, and what its tap does when no picker is shown. The
// press that hides the picker is a tap beside it, or one held on an emoticon until it is chosen and then slid onto
// the control, where it rests: nothing of that press reaches the control.
TEST_F(ChatWindows, APressThatHidesThePrivatePickerReachesNothingUnderIt) {
    using Point = std::pair<int, int>;
    const auto centre = [](const Command& c) { return Point{c.x + c.w / 2, c.y + c.h / 2}; };
    const auto field = [] { return TabChat::tfCharFriend; };
    const auto sent = [] { return !SentMessages::take(Cmd::CHAT).empty(); };
    const struct {
        const char* control;
        std::function<Point()> place;
        std::function<bool()> acted;
    } controls[] = {
        {"send", [&] { return centre(*TabChat::cmdchat); }, sent},
        {"close", [&] { return centre(*Ref(TabChat::gI()->cmdClose)); }, [] { return GameScr::isCurrent(); }},
        {"field",
         [&] {
             return Point{field()->x + 20, field()->y + 5};
         },
         [&] { return field()->isFocus; }},
        // The one row of the list that the picker leaves uncovered.
        {"first conversation",
         [] {
             return Point{70, 20};
         },
         [] { return TabChat::gI()->indexRow == 0; }},
    };
    ChatPrivate::AddNewChater(5, "Mai");
    ChatPrivate::AddNewChater(6, "Lan");
    const Ref<TabChat> chat = TabChat::gI();
    for (const bool longPress : {false, true}) {
        for (const auto& c : controls) {
            SCOPED_TRACE(testing::Message() << c.control << (longPress ? ", after a long press in the picker" : ""));
            chat->openConversation(6, "Lan");
            field()->setText("hi");
            tap(*TabChat::cmdIconChat);
            ASSERT_TRUE(chat->isPaintListIcon);
            const auto [x, y] = c.place();
            if (longPress) {
                const Rect grid = TabChat::iconChat->grid;
                pointerDown(grid.x + 14, grid.y + 14);
                tick(10);
                ASSERT_FALSE(chat->isPaintListIcon);
                pointerMove(x, y);
                tick(10);
                EXPECT_FALSE(c.acted()) << "the press that chose an emoticon reached what lay under it";
                pointerUp(x, y);
            } else {
                tap(x, y);
            }
            tick();
            EXPECT_FALSE(chat->isPaintListIcon);
            EXPECT_FALSE(c.acted()) << "the press that hid the picker reached what lay under it";
            EXPECT_TRUE(GameCanvas::currentScreen == chat);
            tap(x, y);
            tick();
            EXPECT_TRUE(c.acted());
            field()->setFocusWithKb(false);
        }
    }
}

TEST_F(ChatWindows, OpeningAChatFindsThePartnerByNameAndKeepsOfflineFriendsApart) {
    const Ref<TabChat> chat = TabChat::gI();
    chat->openConversation(std::nullopt, "Mai");
    chat->openConversation(std::nullopt, "Lan");
    EXPECT_EQ(chat->indexRow, 1);
    chat->openConversation(8, "Mai");
    EXPECT_EQ(chat->indexRow, 0);
    EXPECT_EQ(ChatPrivate::vOtherchar.firstElement()->id, 8);
}

TEST_F(ChatWindows, TheNextLoginsChatStartsWithoutTheLastOnesDraftOrChoice) {
    ChatPrivate::AddNewChater(5, "Mai");
    ChatPrivate::AddNewChater(6, "Lan");
    TabChat::gI()->openConversation(6, "Lan");
    TabChat::tfCharFriend->setText("see you");
    tap(*TabChat::gI()->cmdClose);
    open(iconBar()->iconLogout);
    answerYes();
    ASSERT_FALSE(GameCanvas::gameScr);

    // The next login's game screen, and a line from someone else.
    GameScr::gI();
    ChatPrivate::AddNewChater(7, "Hoa");
    ChatPrivate::AddNewChater(8, "Binh");
    TabChat::gI()->switchToMe();
    EXPECT_EQ(TabChat::tfCharFriend->getText(), "");
    EXPECT_EQ(TabChat::gI()->indexRow, 0);
}

TEST_F(ChatWindows, TheInputLineSendsAtMostOnceASecondAndClosesWhenEmptied) {
    const Ref<ChatTextField> line = ChatTextField::gI();
    for (const char key : {'a', 'b'}) {
        line->startChat(mResources::GLOBALCHAT[0]);
        line->keyPressed(key);
        press(HostKey::F1);
    }
    EXPECT_EQ(SentMessages::take(Cmd::CHAT), Payloads{bytes({Type_Chat::CHAT_WORLD, 0, 1, 'a'})});
    EXPECT_TRUE(line->isShow);
    EXPECT_EQ(line->right->caption, mResources::DELETE);
    tap(*line->right);
    EXPECT_FALSE(line->isShow);
}

}  // namespace
