#pragma once

#include <gmock/gmock.h>

#include <string>

#include "account/RoomConnectionHandler.h"
#include "account/screens/LoginScr.h"
#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "platform/Clock.h"
#include "support/GameFixture.h"
#include "ui/dialog/MsgDlg.h"
#include "world/character/Char.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The client on the login screen, connected to the fake room server.
class AccountFixture : public GameFixture {
protected:
    using Kind = RoomFrame::Kind;
    static constexpr int kOwnId = 7;

    void SetUp() override {
        startGame();
        ASSERT_TRUE(tickUntil(isShown<LoginScr>));
    }

    template <class Screen>
    static bool isShown() {
        return static_cast<bool>(GameCanvas::currentScreen.as<Screen>());
    }
    static Ref<LoginScr> login() { return GameCanvas::loginScrr; }
    static Ref<Char> me() { return Char::myChar(); }
    // Empty without a dialog.
    static std::string dialogText() { return GameCanvas::currentDialog ? GameCanvas::msgdlg->text : ""; }

    static RoomObject character(int id, const std::string& name, int level = 1, const std::string& parts = "6,7,8") {
        return RoomObject()
            .putInt("id", id)
            .putText("charname", name)
            .putShort("lastLv", level)
            .putText("part_info", parts);
    }

    void receive(RoomFrame frame) {
        roomServer.send(std::move(frame));
        tick();
    }
    void receive(const std::string& cmd, RoomObject params) { receive(RoomFrame::reply(cmd, std::move(params))); }
    void receiveCharacters(RoomArray list) {
        receive("get_char_list", RoomObject().putArray("char_list", std::move(list)));
    }
    // The server's answer to a login. Until it accepts one, nothing it says of the last session counts.
    void acceptLogin(RoomArray characters) {
        roomServer.acceptLogin();
        receiveCharacters(std::move(characters));
    }
    void pass(int milliseconds) {
        Clock::advance(milliseconds);
        tick();
    }

    // On the character screen, a slot of the list or an empty one.
    void chooseSlot(int slot) {
        tap(100 + 99 * slot, 170);
        tick(5);
    }

    void join(int mapId = 0) {
        roomServer.joinMap(FakeRoomServer::player(kOwnId, "Hero"), mapId, 7);
        tick();
    }
    // The room server joins that character into the village, and the wait screen hands over to the game.
    void enterTheMapAs(int id, const std::string& name) {
        roomServer.joinMap(FakeRoomServer::player(id, name), 0, 7);
        tick();
        pass(4000);
        ASSERT_TRUE(GameScr::isCurrent());
        ASSERT_EQ(Char::myChar()->charID, id);
    }
    // All the way from the login screen into the village.
    void play() {
        acceptLogin({character(kOwnId, "Hero")});
        enterTheMapAs(kOwnId, "Hero");
        roomServer.take();
    }
};
