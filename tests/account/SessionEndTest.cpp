#include <chrono>
#include <functional>
#include <thread>

#include "account/AccountFixture.h"
#include "account/screens/CreatCharScr.h"
#include "account/screens/SelectCharScr.h"
#include "core/Types.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "net/Cmd.h"
#include "net/Message.h"
#include "net/Service.h"
#include "net/Session_ME.h"
#include "platform/Keyboard.h"
#include "platform/Settings.h"
#include "support/LoopbackPeer.h"
#include "support/SentMessages.h"
#include "support/WorldDriver.h"
#include "ui/Command.h"
#include "ui/dialog/Dialog.h"
#include "ui/input/TField.h"
#include "windows/chat/ChatManager.h"
#include "windows/chat/TabChat.h"
#include "windows/social/GuiFriend.h"
#include "windows/social/SubMenuContact.h"
#include "world/quest/Quest.h"

namespace {

// A game server on loopback. Its key leaves every byte as it is, so the requests read as they were made.
class GameServer {
public:
    int port() const { return peer_.port(); }

    void accept() {
        peer_.accept();
        ASSERT_EQ(peer_.read(3), bytes({0xE5, 0, 0}));
        peer_.write(bytes({0xE5, 0, 2, 1, 0}));
    }
    Request nextRequest() const {
        const Bytes head = peer_.read(3);
        if (head.size() < 3) return {};
        const int length = static_cast<std::uint8_t>(head[1]) << 8 | static_cast<std::uint8_t>(head[2]);
        return {head[0], peer_.read(length)};
    }
    void send(Message message) const {
        const Bytes payload = message.getData();
        const int length = static_cast<int>(payload.size());
        Bytes frame = bytes({message.command, length >> 8, length & 0xFF});
        for (const std::int8_t byte : payload) frame.push_back(byte);
        peer_.write(frame);
    }
    void hangUp() { peer_.hangUp(); }

private:
    LoopbackPeer peer_;
};

class SessionEndTest : public AccountFixture {
protected:
    void SetUp() override {
        Settings::current().gameServer.port = gameServer.port();
        Settings::current().gameServerGiven = true;
        AccountFixture::SetUp();
    }

    // Logs in as a character of that id and plays it. Its game connection must open with its own first request,
    // which names it.
    void playAs(int id) {
        tap(*login()->cmdLoginGuest);
        acceptLogin({character(id, "Hero")});
        enterTheMapAs(id, "Hero");
        openTheGameConnection(id);
    }
    void openTheGameConnection(int id) {
        roomServer.take();
        gameServer.accept();
        EXPECT_EQ(gameServer.nextRequest(), (Request{Cmd::FRIEND, bytes({Type_Friend::LIST, 0, id})}));
        // The connection counts from the key request, and a break in its first half second is a failed connect.
        pass(1000);
    }

    // The next session: the guest's account holds the last character too, an e-mail login has one of its own.
    struct NextLogin {
        const char* name;
        bool sameAccount;
    };
    static constexpr NextLogin nextLogins[] = {{"another character of the account", true}, {"another account", false}};
    // Chooses the character of that id on the character screen and enters its map, whose first frame has run.
    void enterAs(int id, const NextLogin& next) {
        if (GameCanvas::currentDialog) tap(*Ref(GameCanvas::msgdlg->center));
        if (next.sameAccount) {
            tap(*login()->cmdLoginGuest);
            acceptLogin({character(id - 1, "Hero"), character(id, "Zed")});
        } else {
            login()->tfUser->setText("lan@mail.vn");
            login()->tfPass->setText("sen");
            tap(*login()->cmdLogin);
            acceptLogin({character(id, "Lan")});
        }
        ASSERT_TRUE(isShown<SelectCharScr>());
        chooseSlot(next.sameAccount ? 1 : 0);
        enterTheMapAs(id, "Zed");
    }
    // In the map chat, unsent.
    void typeMapChat() {
        tap(*WorldDriver::hud()->btnChatMap);
        ASSERT_TRUE(Keyboard::current());
        type("secret");
        tick();
    }

    struct Ending {
        const char* name;
        std::function<void()> end;
    };
    const Ending door = {"the door", [this] {
                             WorldDriver::iconBar()->iconLogout->performAction();
                             tick();
                             tap(*GameCanvas::currentDialog->left);
                         }};
    // The ways a session ends without the player's leave.
    const Ending losses[2] = {{"the room connection is lost", [this] { roomServer.dropConnection(); }},
                              {"the game connection is lost", [this] { loseGameConnection(); }}};
    void loseGameConnection() {
        gameServer.hangUp();
        // No frame runs until the client has seen it, so that the next one takes the loss.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Session_ME::waitingMessages() == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        tick();
    }
    void endBy(const Ending& ending) {
        ending.end();
        ASSERT_TRUE(waitFor(isShown<LoginScr>));
        tick();
    }

    GameServer gameServer;
};

Message asking(int command, int kind, int asker, const std::string& question) {
    Message message(command);
    message.writer().writeByte(kind);
    message.writer().writeShort(asker);
    message.writer().writeUTF(question);
    return message;
}

TEST_F(SessionEndTest, ABoxOfTheLastSessionEndsWithItAndNoAnswerToItIsSent) {
    const struct {
        const char* name;
        std::function<void()> open;
    } boxes[] = {
        {"the door's question", [] { WorldDriver::iconBar()->iconLogout->performAction(); }},
        {"a party invitation",
         [this] { gameServer.send(asking(Cmd::PARTY, Type_Party::INVITE_PARTY, 30, "Join Ann?")); }},
        {"a duel challenge", [this] { gameServer.send(asking(Cmd::COMPETED_ATTACK, 0, 31, "Fight Bob?")); }},
    };
    int id = kOwnId;
    playAs(id);
    for (const auto& box : boxes) {
        for (const auto& ending : losses) {
            SCOPED_TRACE(std::string(box.name) + ", then " + ending.name);
            box.open();
            ASSERT_TRUE(waitFor([] { return static_cast<bool>(GameCanvas::currentDialog); }));
            const Ref<Dialog> shown = GameCanvas::currentDialog;
            const Ref<Command> yes = shown->left;
            endBy(ending);
            EXPECT_FALSE(GameCanvas::currentDialog);
            // What the player would tap, were it still there.
            if (GameCanvas::currentDialog == shown) tap(*yes);
            playAs(++id);
        }
    }
}

TEST_F(SessionEndTest, TheNextLoginGetsNeitherTheLastSessionsNoticeNorWhatIsAskedAfterItEnded) {
    int id = kOwnId;
    playAs(id);
    for (const Ending& ending : {door, losses[0], losses[1]}) {
        SCOPED_TRACE(ending.name);
        constexpr int kNotice = 3;
        Message notice(Cmd::DIALOG);
        notice.writer().writeByte(kNotice);
        notice.writer().writeUTF("Ann joined");
        gameServer.send(std::move(notice));
        ASSERT_TRUE(waitFor([] { return GameCanvas::isPaintThongBao; }));
        endBy(ending);
        EXPECT_FALSE(GameCanvas::isPaintThongBao);
        // As an answer to what the last session showed would be.
        Service::gI()->SellItem(3);
        playAs(++id);
    }
}

// The room server may still be telling of the last character after the game connection went. Its figures would give
// the fresh own character that id again, and word of its death would then make a game screen to close windows on.
TEST_F(SessionEndTest, ALateWordOfTheLastCharacterMakesNoGameScreenForTheNextOne) {
    playAs(kOwnId);
    endBy(losses[1]);
    RoomObject figures = RoomObject().putShort("id", kOwnId).putText("name", "Hero").putShort("lv", 2);
    figures.putByte("exp", 0).putInt("hp", 0).putInt("maxhp", 100).putInt("mp", 0).putLong("xp", 0);
    roomServer.reply("MAIN_CHAR_INFO", figures.putLong("maxxp", 10));
    receive("CHAR_DEAD", RoomObject().putByte("type", Type_Object::CAT_PLAYER).putShort("id", kOwnId));
    EXPECT_FALSE(GameCanvas::gameScr);
    playAs(kOwnId + 1);
}

// The room server may answer the logout only after it has taken the next login.
TEST_F(SessionEndTest, ALateAnswerToTheLogoutEndsNothingOfTheNextSession) {
    constexpr int kNext = kOwnId + 1;
    playAs(kOwnId);
    endBy(losses[1]);
    tap(*login()->cmdLoginGuest);
    acceptLogin({character(kNext, "Zed")});
    receive(RoomFrame::loggedOut());
    enterTheMapAs(kNext, "Zed");
    gameServer.accept();
    EXPECT_EQ(gameServer.nextRequest(), (Request{Cmd::FRIEND, bytes({Type_Friend::LIST, 0, kNext})}));
}

// The room server reads the logout after what it has sent for the last session, and answers it only then.
TEST_F(SessionEndTest, WhatTheRoomServerStillSaysOfTheLastSessionActsOnNothing) {
    constexpr int kAnnUser = 2, kAnn = 40, kPotion = 30, kGroundItem = 31;
    const auto chatLines = [] { return ChatManager::gI()->chatTabs.firstElement()->contents.size(); };
    const auto questsKnown = [] {
        return Quest::listUnReceiveQuest.size() + Quest::vecQuestFinish.size() + Quest::vecQuestDoing_Main.size() +
               Quest::vecQuestDoing_Sub.size();
    };
    RoomObject offer = RoomObject().putByte("0", 0).putByte("1", 0).putByte("7", 1).putShort("8_0", 100);
    offer.putBool("9_0", true).putShort("11_0", 1).putByte("13_0", 3);
    for (const char* text : {"10_0", "12_0", "14_0", "15_0", "16_0"}) offer.putText(text, "Wolves");
    WorldDriver::addItemTemplate(kPotion, 22, "Potion", 30);

    int id = kOwnId;
    playAs(id);
    for (const Ending& ending : {door, losses[1]}) {
        SCOPED_TRACE(ending.name);
        roomServer.send(RoomFrame::userEntered(kAnnUser, FakeRoomServer::player(kAnn, "Ann")));
        receive("DROP_ITEM", RoomObject()
                                 .putByte("type", 4)
                                 .putShort("id_item", kGroundItem)
                                 .putShort("id_temp", kPotion)
                                 .putShort("id_mons", 99)
                                 .putShort("x", me()->cx)
                                 .putShort("y", me()->cy));
        ASSERT_TRUE(GameScr::findCharInMap(kAnn));
        const std::size_t linesBefore = chatLines();
        endBy(ending);

        roomServer.reply("QUEST", offer);
        roomServer.reply("PICK_REMOVE_ITEM",
                         RoomObject().putByte("type", 4).putShort("id_item", kGroundItem).putShort("id_player", id));
        roomServer.reply(
            "game_control",
            RoomObject().putText("command", "chat_map").putInt("id_char", kAnn).putText("message_chat", "hi"));
        receive(RoomFrame::loggedOut());
        pass(1000);
        EXPECT_FALSE(GameCanvas::isPaintThongBao);
        EXPECT_EQ(questsKnown(), 0);

        playAs(++id);
        pass(1000);
        EXPECT_FALSE(GameCanvas::isPaintThongBao) << GameCanvas::thongbao;
        EXPECT_EQ(questsKnown(), 0);
        EXPECT_EQ(chatLines(), linesBefore);
    }
}

// Only a map change lets a line being typed go on. One typed when its session ends is never said in the next, nor
// does its keyboard or focus come back by itself: neither on the login screen nor on the next login's first map.
TEST_F(SessionEndTest, ALineBeingTypedEndsWithItsSessionAndIsNeverSaidInTheNext) {
    int id = kOwnId;
    struct Line {
        const char* name;
        std::function<void()> type;
    };
    const Line mapChat = {"a map-chat line", [&] {
                              playAs(++id);
                              typeMapChat();
                          }};
    const Line underABox = {"a map-chat line under a box", [&] {
                                mapChat.type();
                                gameServer.send(asking(Cmd::PARTY, Type_Party::INVITE_PARTY, 30, "Join Ann?"));
                                ASSERT_TRUE(waitFor([] { return static_cast<bool>(GameCanvas::currentDialog); }));
                                tick();
                            }};
    // Kept for a map change, as the owner left it.
    const Line name = {"a name left for the character screen", [this] {
                           tap(*login()->cmdLoginGuest);
                           acceptLogin({character(kOwnId, "Hero")});
                           chooseSlot(2);
                           ASSERT_TRUE(isShown<CreatCharScr>());
                           tap(200, 220);
                           type("secret");
                           tap(*CreatCharScr::gI()->left);
                           tick(3);
                           ASSERT_TRUE(isShown<SelectCharScr>());
                       }};
    const Ending exit = {"the character screen's Exit", [this] { tap(*SelectCharScr::gI()->right); }};
    const struct {
        const Line& line;
        const Ending& ending;
    } waysBack[] = {{mapChat, door}, {mapChat, losses[0]}, {underABox, losses[0]}, {mapChat, losses[1]}, {name, exit}};

    const auto expectNoTyping = [](const char* where) {
        EXPECT_FALSE(Keyboard::current()) << where;
        for (const Ref<TField>& field : {GuiMain::tfchatMap, CreatCharScr::tAddName, TabChat::tfCharFriend}) {
            EXPECT_FALSE(field && field->isFocus) << where;
        }
    };
    std::vector<std::string> said;
    const auto gather = [&] {
        for (std::string& heard : roomServer.takeMapChatLines()) said.push_back(std::move(heard));
    };
    for (const auto& [line, ending] : waysBack) {
        for (const NextLogin& next : nextLogins) {
            SCOPED_TRACE(std::string(line.name) + ", " + ending.name + ", then " + next.name);
            line.type();
            endBy(ending);
            expectNoTyping("on the login screen");
            EXPECT_EQ(GuiMain::tfchatMap->getText(), "");
            gather();

            enterAs(++id, next);
            expectNoTyping("on the first frame of the map");
            gather();
            openTheGameConnection(id);
            tick(5);
            expectNoTyping("with no tap");
            EXPECT_EQ(GuiMain::tfchatMap->getText(), "");
            press(HostKey::Return);
            press(HostKey::Escape);
            tap(*WorldDriver::hud()->btnChatMap);
            ASSERT_TRUE(Keyboard::current());
            EXPECT_EQ(Keyboard::current()->text(), "");
            press(HostKey::Return);
            tick(3);
            gather();
            EXPECT_THAT(said, IsEmpty());
            said.clear();
            GameCanvas::instance->perform(GameCanvas::cLogout, {});
            tick();
        }
    }
}

// Each character has a friend list of its own. The next one's first window shows as the first window of the run
// did, with no row of the last one's chosen.
TEST_F(SessionEndTest, TheFriendListOfTheNextLoginHasNoRowOfTheLastOneChosen) {
    const auto receiveFriends = [this](const std::vector<std::string>& names) {
        Message list(Cmd::FRIEND);
        list.writer().writeByte(Type_Friend::LIST);
        list.writer().writeByte(static_cast<int>(names.size()));
        for (std::size_t i = 0; i < names.size(); ++i) {
            list.writer().writeBool(false);
            list.writer().writeShort(50 + static_cast<int>(i));
            list.writer().writeUTF(names[i]);
            list.writer().writeShort(3);
        }
        gameServer.send(std::move(list));
        ASSERT_TRUE(waitFor([&] { return me()->vFriend.size() == static_cast<int>(names.size()); }));
    };
    const auto openFriends = [this] {
        tap(*WorldDriver::hud()->bntCharBoard);
        tick(12);
        tap(*WorldDriver::iconBar()->iconContact);
        tick();
        tap(*Ref(WorldDriver::iconBar()->subMenu.as<SubMenuContact>()->iconSubFriend));
        tick();
        return WorldDriver::iconBar()->friend_;
    };
    const auto chooseLast = [this](const Ref<GuiFriend>& window) {
        tap(GameCanvas::hw, window->popupY + 60 + 2 * 50);
        tick();
        ASSERT_EQ(window->indexRow, 2);
        tap(*WorldDriver::iconBar()->cmdClose);
    };

    int id = kOwnId;
    playAs(id);
    receiveFriends({"Mai", "Lan", "Hoa"});
    const Ref<GuiFriend> first = openFriends();
    ASSERT_TRUE(first);
    const int firstShown = first->indexRow;
    chooseLast(first);
    for (const Ending& ending : {door, losses[0], losses[1]}) {
        for (const NextLogin& next : nextLogins) {
            SCOPED_TRACE(std::string(ending.name) + ", then " + next.name);
            endBy(ending);
            enterAs(++id, next);
            openTheGameConnection(id);
            receiveFriends({"Tuan", "Minh", "Nam"});
            const Ref<GuiFriend> window = openFriends();
            ASSERT_TRUE(window);
            EXPECT_EQ(window->indexRow, firstShown);
            chooseLast(window);
        }
    }
}

}  // namespace
