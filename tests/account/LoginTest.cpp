/*
 * Tests the ways into the game from the splash screen on: guest, e-mail, social login and
 * registration, and what happens to dialogs, typing and stored accounts when one fails. Tests
 * press the real buttons, then compare the logins that the fake room server has collected. Taking
 * them empties the log, so a later count covers just what was sent since. Several tests make a
 * second LoginScr to see what a new start would read from storage.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "account/AccountFixture.h"
#include "account/screens/CreatCharScr.h"
#include "account/screens/LanguageScr.h"
#include "account/screens/SplashScr.h"
#include "core/Music.h"
#include "core/Rms.h"
#include "net/Controller.h"
#include "net/Message.h"
#include "platform/Device.h"
#include "platform/Keyboard.h"
#include "platform/Settings.h"
#include "support/LoopbackPeer.h"
#include "support/SentMessages.h"
#include "ui/input/TField.h"
#include "ui/text/mResources.h"

namespace {

class LoginTest : public AccountFixture {
protected:
    static void fill(const std::string& user, const std::string& pass) {
        // Sets the texts directly, so no keyboard opens and no field gains focus by a tap.
        // typeInto is for tests where the typing itself matters.
        login()->tfUser->setText(user);
        login()->tfPass->setText(pass);
    }

    void typeInto(const TField& field, const std::string& text) {
        tap(field.x + 10, field.y + 5);
        type(text);
        press(HostKey::Return);
    }

    // One line for each login sent: kind, e-mail action, user name, password, e-mail address.
    std::vector<std::string> takeLogins() {
        std::vector<std::string> logins;
        for (const RoomObject& body : roomServer.take(Kind::Login)) {
            const RoomObject& params = body.getObject("params");
            logins.push_back(std::to_string(params.getInt("account_type")) + "|" +
                             std::to_string(params.getInt("email_action_type")) + "|" + params.getText("user_name") +
                             "|" + params.getText("password") + "|" + params.getText("email"));
        }
        return logins;
    }

    void loseConnection() {
        // The client learns of the loss in the tick that follows.
        roomServer.dropConnection();
        tick();
    }

    static bool dataFolderHolds(const std::string& text) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Settings::current().dataDir)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            // Compares raw bytes, so a password is found if it was written as it is, and not if it
            // was stored in another form.
            if (std::string(std::istreambuf_iterator<char>(file), {}).find(text) != std::string::npos) return true;
        }
        return false;
    }
};

using SplashTest = GameFixture;

TEST_F(SplashTest, HandsOverInItsEightyFirstTick) {
    // At 80 the splash is still shown, in white. The next tick has to bring the login screen with
    // the part table loaded and the soft key setting stored.
    ASSERT_TRUE(tickUntil([] { return SplashScr::splashScrStat == 80; }));
    EXPECT_TRUE(GameCanvas::currentScreen.as<SplashScr>());
    EXPECT_EQ(pixel(2, 2), 0xFFFFFF);
    tick();
    EXPECT_TRUE(GameCanvas::currentScreen.as<LoginScr>());
    EXPECT_FALSE(GameScr::parts.empty());
    EXPECT_EQ(Rms::loadRMSInt("isSoftKey"), 1);
}

TEST_F(LoginTest, AGuestIsKnownByTheDevice) {
    tap(*login()->cmdLoginGuest);
    const auto logins = roomServer.take(Kind::Login);
    ASSERT_THAT(logins, SizeIs(1));
    const std::string id = Device::id();
    RoomObject params = RoomObject().putText("device_model", Device::model());
    // The device's id serves as user name and password too. This is why it must not show up in the
    // log at the end of the test.
    for (const char* key : {"device_id", "user_name", "password"}) params.putText(key, id);
    for (const char* key : {"email", "avatar", "access_token", "open_id", "national", "language"})
        params.putText(key, "");
    for (const char* key : {"account_type", "os_type", "email_action_type", "play_version"}) params.putInt(key, 1);
    // The whole message is compared as text, so a field too many or too few fails the test as
    // well.
    EXPECT_EQ(toJson(logins[0]), toJson(RoomFrame::login(id, id, "Kovalt", params).body));

    receive(RoomFrame::loginAccepted(1));
    EXPECT_FALSE(logContains(id));
}

TEST_F(LoginTest, AnEmailLoginIsFoldedAndRememberedButNeverInTheClear) {
    typeInto(*login()->tfUser, "Ann@Mail.org");
    typeInto(*login()->tfPass, "TopSecret ");
    tap(*login()->cmdLogin);
    // An e-mail login is put in lower case and loses the blank at its end, in the password too.
    // Registration, tested further down, sends its texts unchanged.
    EXPECT_THAT(takeLogins(), ElementsAre("2|2|ann@mail.org|topsecret|ann@mail.org"));
    EXPECT_EQ(dialogText(), "Đang đăng nhập");

    EXPECT_TRUE(dataFolderHolds("ann@mail.org"));
    EXPECT_FALSE(dataFolderHolds("topsecret"));
    EXPECT_FALSE(logContains("topsecret"));
    // A new screen reads the account back from storage. With the folder check above, this shows
    // that the password is stored in a form that can be undone but not read as text.
    const auto nextStart = makeRef<LoginScr>();
    EXPECT_EQ(nextStart->tfUser->getText(), "ann@mail.org");
    EXPECT_EQ(nextStart->tfPass->getText(), "topsecret");
}

TEST_F(LoginTest, AnEmptyFieldNeitherWaitsNorOverwritesTheRememberedAccount) {
    LoginScr::savePass("ann", "secret");
    // A field with nothing but a blank counts as empty. Both halves are tried, and neither may
    // send a login, open the wait box or touch the stored account.
    fill(" ", "other");
    tap(*login()->cmdLogin);
    fill("bob", " ");
    tap(*login()->cmdLogin);

    EXPECT_THAT(takeLogins(), IsEmpty());
    EXPECT_EQ(dialogText(), "");
    EXPECT_EQ(Rms::loadRMSString("acc"), "ann");
    EXPECT_EQ(Rms::loadRMSString("pass"), "secret");
    EXPECT_EQ(login()->focus, LoginScr::kPasswordField);
}

TEST_F(LoginTest, TheFireKeyLogsInOnceOnTouchAndKeyScreens) {
    fill("ann", "secret");
    for (const bool isTouch : {true, false}) {
        GameCanvas::isTouch = isTouch;
        // The wait box of the first round would otherwise take the Return of the second.
        GameCanvas::endDlg();
        press(HostKey::Return);
        EXPECT_THAT(takeLogins(), SizeIs(1)) << isTouch;
    }
}

TEST_F(LoginTest, TheFocusKeysGoRound) {
    // Up from the account field wraps to the toggle. Two Downs then pass the account field and
    // stop at the password, where the letter has to land.
    press(HostKey::Up);
    EXPECT_EQ(login()->focus, LoginScr::kRememberToggle);
    press(HostKey::Down);
    press(HostKey::Down);
    press(HostKey{'a'});
    EXPECT_EQ(login()->tfUser->getText(), "");
    EXPECT_EQ(login()->tfPass->getText(), "a");
}

TEST_F(LoginTest, StoredSettingsApplyAtStartAndShortOnesAreReplaced) {
    // The constructor of LoginScr applies the stored settings, so making another screen stands for
    // a new start.
    Rms::saveRMS(Rms::rms_Auto, {0, 1, 0, 0, 1});
    Rms::saveRMSInt("check", 2);
    EXPECT_FALSE(makeRef<LoginScr>()->isCheck);
    EXPECT_FALSE(Music::isplayMusic);
    EXPECT_TRUE(GameScr::isAutoNhatItem);

    // Two bytes are too few for the five of this setting, so the defaults replace them in storage.
    Rms::saveRMS(Rms::rms_Auto, {0, 0});
    makeRef<LoginScr>();
    EXPECT_EQ(Rms::loadRMS(Rms::rms_Auto), Bytes({1, 1, 0, 1, 0}));
}

TEST_F(LoginTest, RegistrationNamesTheFirstFault) {
    // Several cases break more than one rule, and the message shows which is checked first. "ann"
    // is too short but is told of its missing password; "seven77" has a password, so its 7
    // characters are the fault.
    const struct {
        const char *user, *pass;
        std::string message;
    } cases[] = {{"", "", mResources::NOT_INPUT_USERNAME},
                 {"a b", "", mResources::NOT_SPEC_CHARACTER},
                 {"ann", "", mResources::NOT_INPUT_PASS1},
                 {"seven77", "x", mResources::USERNAME_LENGHT}};
    for (const auto& c : cases) {
        // Removes the last message, so that a case can't pass on what the case before it left.
        GameCanvas::endDlg();
        fill(c.user, c.pass);
        tap(*login()->cmdRes);
        EXPECT_EQ(dialogText(), c.message) << c.user;
    }
    EXPECT_THAT(takeLogins(), IsEmpty());
}

TEST_F(LoginTest, RegistrationAsksThenSendsTheTextsAsTypedAndOpensTheGameSession) {
    LoopbackPeer gameServer;
    Settings::current().gameServer.port = gameServer.port();
    fill("Eight888", "Bí Mật ");
    tap(*login()->cmdRes);
    // The password is masked by characters, not bytes: "Bí Mật " has 7 with its blanks, and 7
    // stars are shown. Nothing is sent until the question is answered.
    EXPECT_THAT(dialogText(), HasSubstr("Eight888 với mật khẩu ******* "));
    EXPECT_THAT(takeLogins(), IsEmpty());

    tap(*GameCanvas::msgdlg->left);
    // Capitals and the blank at the end stay as typed. The second number is 1 here and 2 for a
    // login, which is how the two differ.
    EXPECT_THAT(takeLogins(), ElementsAre("2|1|Eight888|Bí Mật |Eight888"));
    EXPECT_EQ(dialogText(), mResources::REGISTERING);
    // accept succeeds if the client has opened its session with the game server, whose port was
    // set to this peer's above.
    EXPECT_NO_THROW(gameServer.accept());
}

// The game session opens with a registration, long before there is a game.
TEST_F(LoginTest, AQuestionOfTheGameServerIsAnsweredWithoutMakingAGame) {
    // Drops what was sent earlier, so the check at the end covers the two answers alone.
    SentMessages::take();
    for (const auto answer : {&MsgDlg::left, &MsgDlg::right}) {
        Message question(Cmd::DIALOG, bytes({1, 0, 3, 'O', 'K', '?'}));
        Controller::gI()->onMessage(question);
        EXPECT_EQ(dialogText(), "OK?");
        // The reference of its own keeps the button alive if closing the box during the tap lets
        // go of it.
        tap(*Ref(GameCanvas::msgdlg.get()->*answer));
        EXPECT_FALSE(GameCanvas::currentDialog);
    }
    EXPECT_TRUE(isShown<LoginScr>());
    EXPECT_FALSE(GameCanvas::gameScr);
    EXPECT_EQ(SentMessages::take(), SentMessages::List{});
}

TEST_F(LoginTest, AGameServerFailureIsReportedOnce) {
    login()->connectCallBack = true;
    tick();
    EXPECT_EQ(dialogText(), mResources::SERVER_MAINTENANCE);
    // The first message is still up, and the second must replace it. Both flags together mean a
    // session that was lost, where the first flag alone meant one that failed to open.
    login()->connectCallBack = login()->isCloseConnect = true;
    tick();
    EXPECT_THAT(dialogText(), HasSubstr("Mất kết nối"));
    GameCanvas::endDlg();
    // With the box gone, another tick must stay silent, which shows that the flags were cleared
    // when they were reported.
    tick();
    EXPECT_EQ(dialogText(), "");
}

TEST_F(LoginTest, ARefusalIsShownAndLeavesTheGuestButtonWorking) {
    fill("ann", "wrong");
    tap(*login()->cmdLogin);
    receive(RoomFrame::loginRefused("no"));
    EXPECT_EQ(dialogText(), "Có lỗi đăng nhập xảy ra. Vui lòng thử lại !");
    EXPECT_FALSE(LoginScr::isLoggingIn);

    tap(*GameCanvas::msgdlg->center);
    tap(*login()->cmdLoginGuest);
    // Two logins: the refused one and the guest's. A login flag left set by the refusal could have
    // blocked the second.
    EXPECT_THAT(takeLogins(), SizeIs(2));
}

// The refusal comes in the frame of the press, before the player could see it: the press is not the box's, so
// letting go beside it is no dismissal.
TEST_F(LoginTest, ARefusalThatCameAsThePressWentDownIsNotDismissedByItsRelease) {
    fill("ann", "wrong");
    tap(*login()->cmdLogin);
    // send does not run a tick as receive does, so the refusal is handled together with the press
    // below.
    roomServer.send(RoomFrame::loginRefused("no"));
    pointerDown(10, 10);
    ASSERT_EQ(dialogText(), "Có lỗi đăng nhập xảy ra. Vui lòng thử lại !");
    pointerUp(10, 10);
    tick(2);
    EXPECT_TRUE(GameCanvas::currentDialog);
    tap(10, 10);
    EXPECT_FALSE(GameCanvas::currentDialog) << "a tap of its own";
}

TEST_F(LoginTest, AFieldUnderAMessageBoxTakesNoTap) {
    const struct {
        const char* name;
        // Fields come from functions because the last one exists once the creation screen is open.
        // That case leaves the login screen, so it has to stay behind the other two.
        std::function<Ref<TField>()> field;
    } cases[] = {
        {"account", [] { return login()->tfUser; }},
        {"password", [] { return login()->tfPass; }},
        {"new character's name",
         [this] {
             receiveCharacters({});
             return CreatCharScr::tAddName;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<TField> field = c.field();
        // Clears a focus the field may have from before, so that a focus found afterwards must
        // come from the tap.
        field->isFocus = false;
        GameCanvas::startOKDlg("Có lỗi đăng nhập xảy ra. Vui lòng thử lại !");
        tap(field->x + 10, field->y + 5);
        EXPECT_FALSE(field->isFocus);
        EXPECT_FALSE(Keyboard::current());
        GameCanvas::endDlg();
        tick();
    }
}

TEST_F(LoginTest, ABoxThatComesWhileAFieldIsTypedIntoTakesTheKeyboardAway) {
    const TField& account = *login()->tfUser;
    tap(account.x + 10, account.y + 5);
    type("ann");
    GameCanvas::startOKDlg("Có lỗi đăng nhập xảy ra. Vui lòng thử lại !");
    tick();
    EXPECT_FALSE(Keyboard::current());
    // With the keyboard gone these letters have nowhere to go. The account must still read "ann"
    // when the line resumes.
    type("xyz");
    press(HostKey::Return);
    EXPECT_EQ(account.getText(), "ann");
    EXPECT_FALSE(GameCanvas::currentDialog) << "Return answers the box";
    ASSERT_TRUE(Keyboard::current()) << "the line goes on";
    press(HostKey::Return);
}

// The player's own tap on a login ends the typing: no keyboard or focus of it comes back by itself, neither after a
// refusal nor on the login screen that the end of the session brings.
TEST_F(LoginTest, TheLineBeingTypedWhenALoginIsTappedEndsThere) {
    const Ref<TField> password = login()->tfPass;
    const auto typeAndTap = [&](const Command& button) {
        // Typing adds to what is there, and this runs several times on the same field.
        password->setText("");
        tap(password->x + 10, password->y + 5);
        type("secret");
        ASSERT_TRUE(Keyboard::current());
        tap(button);
    };
    const auto expectNoTyping = [&] {
        // Waits a few ticks, since a keyboard that returns by itself would not have to do so at
        // once.
        tick(3);
        EXPECT_FALSE(Keyboard::current());
        EXPECT_FALSE(password->isFocus);
        EXPECT_EQ(password->getText(), "secret");
    };

    login()->tfUser->setText("ann");
    typeAndTap(*login()->cmdLogin);
    receive(RoomFrame::loginRefused("no"));
    // Closing a box normally lets an interrupted line go on, as the test before shows. Here the
    // line was ended by the tap on the login, so nothing may resume.
    tap(*GameCanvas::msgdlg->center);
    SCOPED_TRACE("refused");
    expectNoTyping();

    const struct {
        const char* name;
        std::function<void()> end;
    } endings[] = {{"the door", [] { GameCanvas::instance->perform(GameCanvas::cLogout, {}); }},
                   {"a lost connection", [this] { roomServer.dropConnection(); }}};
    for (const auto& ending : endings) {
        // Two endings with two buttons give four full rounds from typing through the village and
        // back to the login screen.
        for (const Ref<Command>& button : {login()->cmdLogin, login()->cmdLoginGuest}) {
            SCOPED_TRACE(std::string(ending.name) + (button == login()->cmdLogin ? ", e-mail" : ", guest"));
            GameCanvas::endDlg();
            typeAndTap(*button);
            play();
            ending.end();
            tick();
            ASSERT_TRUE(isShown<LoginScr>());
            expectNoTyping();
            // After a lost connection the first attempt only connects again.
            tap(*login()->cmdLoginGuest);
            // Throws away whatever this round sent, so the next one begins with an empty log.
            roomServer.take();
        }
    }
}

TEST_F(LoginTest, AFailedConnectionEndsTheWaitAndTheGuestButtonTriesAgain) {
    roomServer.acceptsConnections = false;
    loseConnection();
    // A guest login opens no wait box, so its failed attempt to connect has no one to report to.
    // The e-mail login below does wait and gets the message.
    tap(*login()->cmdLoginGuest);
    EXPECT_EQ(dialogText(), "") << "nobody was waiting";

    fill("ann", "secret");
    tap(*login()->cmdLogin);
    EXPECT_EQ(dialogText(), mResources::SERVER_MAINTENANCE);
    EXPECT_FALSE(LoginScr::isLoggingIn);

    GameCanvas::endDlg();
    roomServer.acceptsConnections = true;
    // The first tap just connects, and the second sends the login. The count of one also shows
    // that the failed attempts left nothing to be sent later.
    tap(*login()->cmdLoginGuest);
    EXPECT_TRUE(RoomConnectionHandler::isConnected);
    tap(*login()->cmdLoginGuest);
    EXPECT_THAT(takeLogins(), SizeIs(1));
}

TEST_F(LoginTest, ALostConnectionEndsTheWaitToo) {
    fill("ann", "secret");
    tap(*login()->cmdLogin);
    loseConnection();
    EXPECT_EQ(dialogText(), mResources::SERVER_MAINTENANCE);
}

TEST_F(LoginTest, AfterALossOnlyARegistrationGoesOutAtOnce) {
    const struct {
        const char* name;
        void (*attempt)();
        int sentAtOnce;
    } cases[] = {{"guest", RoomConnectionHandler::SendLoginGuest, 0},
                 {"e-mail", [] { RoomConnectionHandler::LoginWithEmail("a", "b"); }, 0},
                 {"social", [] { RoomConnectionHandler::SendLoginSocial("1", "Ann"); }, 0},
                 {"registration", [] { RoomConnectionHandler::RegisterAccount("a", "b"); }, 1}};
    for (const auto& c : cases) {
        // Losing the connection anew puts every case in the same starting state, whatever the case
        // before it did.
        loseConnection();
        c.attempt();
        EXPECT_THAT(takeLogins(), SizeIs(c.sentAtOnce)) << c.name;
        tick();
        // The second attempt finds the connection restored and sends one login, also for the
        // registration, which had already sent one at once.
        c.attempt();
        EXPECT_THAT(takeLogins(), SizeIs(1)) << c.name;
    }
}

TEST_F(LoginTest, TheSocialButtonPreparesThenLogsInWhomTheEnvironmentNames) {
    setenv("KOVALT_SOCIAL_ID", "42", 1);
    setenv("KOVALT_SOCIAL_NAME", "Ann \"A\"", 1);
    tap(*login()->cmdLoginSocial);
    // The first tap only prepares the social login, so nothing is sent before the second. The line
    // then carries kind 3 and the name, with no password or address, and the quotes in the name
    // must survive.
    EXPECT_THAT(takeLogins(), IsEmpty());
    tap(*login()->cmdLoginSocial);
    EXPECT_THAT(takeLogins(), ElementsAre("3|1|Ann \"A\"||"));

    // Without the name, the button counts as cancelled, which is logged and sends nothing.
    unsetenv("KOVALT_SOCIAL_NAME");
    tap(*login()->cmdLoginSocial);
    EXPECT_THAT(takeLogins(), IsEmpty());
    EXPECT_TRUE(logContains("User cancelled login"));
}

TEST_F(LoginTest, TheLanguageScreenStoresItsChoiceAndLeadsToTheLogin) {
    GameCanvas::languageScr->switchToMe();
    tick();
    EXPECT_NE(pixel(2, 2), 0x000000) << "the background";
    tap(*LanguageScr::cmdEng);
    // The choice has to be in storage by the time the login screen is shown, not just in memory.
    EXPECT_EQ(Rms::loadRMSInt("indLanguage"), mResources::Lang_EN);
    EXPECT_TRUE(isShown<LoginScr>());
}

}  // namespace
