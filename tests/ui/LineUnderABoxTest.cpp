#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/screens/CreatCharScr.h"
#include "account/screens/LoginScr.h"
#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "net/Cmd.h"
#include "net/incoming/Dialogs.h"
#include "platform/Keyboard.h"
#include "support/SentMessages.h"
#include "support/WorldDriver.h"
#include "ui/Command.h"
#include "ui/RoomCommands.h"
#include "ui/input/TField.h"
#include "windows/chat/ChatPrivate.h"
#include "windows/chat/FatherChat.h"
#include "windows/chat/GuiChatClanWorld.h"
#include "windows/chat/TabChat.h"
#include "windows/common/WindowKit.h"
#include "windows/screens/KhuScreen.h"
#include "windows/shop/ShopMain.h"

namespace {

class LineUnderABox;

// Each field as the player reaches it: `open` leaves its keyboard open, and `finish` closes it and sends the line
// as that field's owner does, giving the lines that went out.
struct Field {
    const char* name;
    std::function<Ref<TField>(LineUnderABox&)> open;
    std::function<std::vector<std::string>(LineUnderABox&)> finish;
};

void PrintTo(const Field& field, std::ostream* out) {
    *out << field.name;
}

class LineUnderABox : public testing::TestWithParam<Field>, public WorldDriver {
public:
    void SetUp() override { startGame(); }
    void TearDown() override {
        quitGame();
        EXPECT_EQ(takeFailures(), std::vector<std::string>{}) << "caught by the client";
    }

    void tapIn(const TField& field) { tap(field.x + 10, field.y + 5); }

    void reachLogin() {
        ASSERT_TRUE(tickUntil([] { return static_cast<bool>(GameCanvas::currentScreen.as<LoginScr>()); }));
    }

    // The text of each chat request, which follows a head of `head` bytes and the text's length.
    static std::vector<std::string> chatLines(int head) {
        std::vector<std::string> lines;
        for (const Bytes& payload : SentMessages::take(Cmd::CHAT)) {
            lines.emplace_back(payload.begin() + head + 2, payload.end());
        }
        return lines;
    }
};

Ref<FatherChat> worldPage() {
    return WorldDriver::screen()->guiChatClanWorld->fatherChat[GuiChatClanWorld::CHAT_WORLD];
}

const Field kFields[] = {
    {"MapChat",
     [](LineUnderABox& t) {
         t.enterWorld();
         t.tap(*WorldDriver::hud()->btnChatMap);
         return Ref<TField>(GuiMain::tfchatMap);
     },
     [](LineUnderABox& t) {
         t.press(HostKey::Return);
         t.tick(3);
         return t.roomServer.takeMapChatLines();
     }},
    {"WorldChat",
     [](LineUnderABox& t) {
         t.enterWorld();
         t.tap(*WorldDriver::screen()->guiChatClanWorld->bntOpen);
         t.tick(40);
         t.tapIn(*worldPage()->tfChar);
         return Ref<TField>(worldPage()->tfChar);
     },
     [](LineUnderABox& t) {
         t.press(HostKey::Return);
         t.tap(*worldPage()->btnChat);
         return LineUnderABox::chatLines(1);
     }},
    {"PrivateChat",
     [](LineUnderABox& t) {
         t.enterWorld();
         ChatPrivate::AddNewChater(5, "Mai");
         TabChat::gI()->switchToMe();
         t.tapIn(*TabChat::tfCharFriend);
         return Ref<TField>(TabChat::tfCharFriend);
     },
     [](LineUnderABox& t) {
         t.press(HostKey::Return);
         t.tap(*TabChat::cmdchat);
         return LineUnderABox::chatLines(3);
     }},
    {"ShopQuantity",
     [](LineUnderABox& t) {
         t.enterWorld();
         ShopTables::idMenu = {7};
         ShopTables::nameMenu = {"Weapons"};
         t.showIconBar();
         t.tap(*WorldDriver::iconBar()->iconShop);
         t.tick();
         // The quantity field, over the buy button.
         const Command& buy = *WorldDriver::iconBar()->shop->cmdMua;
         t.tap(buy.x + 10, buy.y - 20);
         return Ref<TField>(TField::currentTField);
     },
     // Nothing reads the quantity: it is only kept.
     [](LineUnderABox& t) {
         const Ref<TField> quantity = TField::currentTField;
         t.press(HostKey::Return);
         return std::vector<std::string>{quantity->getText()};
     }},
    {"LoginPassword",
     [](LineUnderABox& t) {
         t.reachLogin();
         GameCanvas::loginScrr->tfUser->setText("ann");
         t.tapIn(*GameCanvas::loginScrr->tfPass);
         return Ref<TField>(GameCanvas::loginScrr->tfPass);
     },
     [](LineUnderABox& t) {
         t.press(HostKey::Return);
         t.tap(*GameCanvas::loginScrr->cmdLogin);
         std::vector<std::string> lines;
         for (const RoomObject& body : t.roomServer.take(RoomFrame::Kind::Login)) {
             lines.push_back(body.getObject("params").getText("password"));
         }
         // The wait for the answer.
         GameCanvas::endDlg();
         return lines;
     }},
    {"CharacterName",
     [](LineUnderABox& t) {
         t.reachLogin();
         t.roomServer.reply("get_char_list", RoomObject().putArray("char_list", RoomArray()));
         t.tick();
         t.tapIn(*CreatCharScr::gI()->tAddName);
         return Ref<TField>(CreatCharScr::gI()->tAddName);
     },
     [](LineUnderABox& t) {
         t.press(HostKey::Return);
         t.tap(310, 225);
         std::vector<std::string> lines;
         for (const RoomObject& sent : t.roomServer.takeRequests("create_char"))
             lines.push_back(sent.getText("charname"));
         return lines;
     }},
};

TEST_P(LineUnderABox, GoesOnWhereItWasLeftAndIsSentWhole) {
    const Field& field = GetParam();
    const Ref<TField> typedInto = field.open(*this);
    ASSERT_TRUE(Keyboard::current());
    type("hello wor");
    Incoming::askPlayer("Lan muốn kết bạn", makeRef<Command>("OK", GameCanvas::instance, GameCanvas::ENDDLG));
    type("xyz");
    press(HostKey{'q'});
    EXPECT_EQ(typedInto->getText(), "hello wor") << "the keys are the box's";
    press(HostKey::F2);
    EXPECT_FALSE(GameCanvas::currentDialog) << "a key answers the box";
    type("ld");
    EXPECT_EQ(field.finish(*this), std::vector<std::string>{"hello world"});
    EXPECT_FALSE(Keyboard::current());
    EXPECT_FALSE(GameCanvas::currentDialog);
}

INSTANTIATE_TEST_SUITE_P(Fields, LineUnderABox, testing::ValuesIn(kFields),
                         [](const testing::TestParamInfo<Field>& info) { return std::string(info.param.name); });

// The fields of the world, and a screen that a server's message brings over the world under the box: the zone list.
// The map chat's field is updated under it, the others no longer are.
using LineUnderAScreen = LineUnderABox;

TEST_P(LineUnderAScreen, ComesBackOnlyWhereItWasTypedAndOnlyAtOnce) {
    const Ref<TField> typedInto = GetParam().open(*this);
    const Ref<tScreen> typedOn = GameCanvas::currentScreen;
    type("hello wor");
    Incoming::askPlayer("Lan muốn kết bạn", makeRef<Command>("OK", GameCanvas::instance, GameCanvas::ENDDLG));
    tick();
    KhuScreen::gI()->showZones(Bytes{0, 2, 1});
    press(HostKey::F2);
    tick(3);
    EXPECT_FALSE(Keyboard::current()) << "over the zones";

    tap(*KhuScreen::gI()->cmdClose);
    if (GameCanvas::currentScreen != typedOn) typedOn->switchToMe();
    tick(3);
    EXPECT_FALSE(Keyboard::current()) << "back where it was typed";
    EXPECT_FALSE(typedInto->isFocus);
    EXPECT_EQ(typedInto->getText(), "hello wor");
}

INSTANTIATE_TEST_SUITE_P(Fields, LineUnderAScreen, testing::ValuesIn(std::begin(kFields), std::begin(kFields) + 4),
                         [](const testing::TestParamInfo<Field>& info) { return std::string(info.param.name); });

// A line left unfinished when another screen came, and seen again by its owner since: the next map entry is no
// reason to open its keyboard. The shop is not updated under the private chat, as the chats are.
using LineLeftByItsOwner = LineUnderABox;

TEST_P(LineLeftByItsOwner, StaysShutOnTheNextMapOnceSeenAgain) {
    GetParam().open(*this);
    type("hello");
    // As the mail icon opens it.
    TabChat::gI()->switchToMe();
    tick(5);
    ASSERT_FALSE(Keyboard::current());
    WindowKit::returnToGame();
    tick(3);
    screen()->switchToMe();
    tick(3);
    EXPECT_FALSE(Keyboard::current());
}

INSTANTIATE_TEST_SUITE_P(Fields, LineLeftByItsOwner, testing::Values(kFields[3]),
                         [](const testing::TestParamInfo<Field>& info) { return std::string(info.param.name); });

}  // namespace
