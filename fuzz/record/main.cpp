// Plays against the stand-in servers and writes what they send into fuzz/seeds.

#include <algorithm>

#include <iostream>

#include "fuzz/record/Unheard.h"
#include "fuzz/support/Script.h"
#include "game/hud/MenuIcon.h"
#include "journeys/support/HostingPlayer.h"
#include "net/Controller.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "net/session/FrameCodec.h"
#include "platform/Files.h"
#include "platform/Screen.h"
#include "platform/room/RoomClient.h"
#include "platform/room/TcpRoomLink.h"
#include "ui/Command.h"
#include "windows/trade/TradeGui.h"
#include "world/party/Party.h"

namespace {

constexpr int kVillage = 0, kWood = 1;

Script heard;

// A pause keeps its length, but is crossed in one frame.
void hear(Step step) {
    static std::int64_t last = Clock::now();
    const auto tenths = static_cast<std::uint8_t>(std::min<std::int64_t>((Clock::now() - last) / 100, UINT8_MAX));
    if (tenths > 0) {
        heard.push_back({Step::Kind::Wait, {1, tenths}});
        last = Clock::now();
    }
    heard.push_back(std::move(step));
}

class GameTap : public Controller {
public:
    void onMessage(Message& message) override {
        myReader in = message.reader();
        Blob data{static_cast<std::uint8_t>(message.command)};
        while (in.available() > 0) data.push_back(in.readUnsignedByte());
        hear({Step::Kind::GameMessage, std::move(data)});
        Controller::onMessage(message);
    }
};

class RoomTap : public RoomLink {
public:
    void send(const RoomFrame& frame) override { link_.send(frame); }

    std::optional<Event> poll() override {
        std::optional<Event> event = link_.poll();
        if (event && event->kind == Event::Kind::Frame) {
            hear(stepOf(event->frame));
        }
        return event;
    }

private:
    TcpRoomLink link_{Settings::current().roomServer};
};

void save(const std::string& name, const Blob& content) {
    const std::string path = KOVALT_SEED_DIR "/" + name;
    Files::write(path, Files::Content(content.begin(), content.end()));
}

void saveScene(const std::string& name) {
    save("scripts/" + name, serialise(std::exchange(heard, {})));
}

// Both ends frame and scramble alike, but for the two commands with a long length, which the arrival lacks.
void saveGameStream(const Script& script) {
    const Bytes keyReply{FrameCodec::kKeyCommand, 0, 3, 2, 0x5A, 0x17};
    FrameCodec server;
    std::span<const std::int8_t> unread(keyReply);
    server.decode(unread);
    Blob stream{7};
    stream.insert(stream.end(), keyReply.begin(), keyReply.end());
    for (const Step& step : script) {
        if (step.kind != Step::Kind::GameMessage) continue;
        const Bytes frame = server.encode(
            {static_cast<std::int8_t>(step.byte(0)), std::vector<std::int8_t>(step.data.begin() + 1, step.data.end())});
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    save("game-frames/arrival", stream);
}

// The longest of each kind.
void saveRoomFrames(Script script) {
    std::sort(script.begin(), script.end(), [](const Step& a, const Step& b) { return a.data.size() < b.data.size(); });
    for (const Step& step : script) {
        if (step.kind == Step::Kind::RoomFrame) save("room-frames/kind-" + std::to_string(step.byte(0)), step.data);
    }
}

class Recorder : public HostingPlayer {
public:
    void run() {
        RoomClient::openLink = [] { return std::make_unique<RoomTap>(); };
        Screen::confineTo({});
        standin::Options options;
        options.world.monsters.at(2).damage = 60;
        options.world.monsters.at(2).health = 10000;
        start(std::move(options));
        Session_ME::gI()->setHandler(makeRef<GameTap>());

        scene("arrival", [&] {
            beginAsGuest("Wren");
            await("the companion", [] { return static_cast<bool>(other("Pip")); });
            settle();
            saveGameStream(heard);
            saveRoomFrames(heard);
        });
        save("scripts/unheard", serialise(unheardMessages()));
        inTheVillage();
        withTheCompanion();
        inTheWood();
    }

private:
    void settle() {
        int frames = 30;
        await("the last answers", [&] { return --frames < 0; });
    }

    void scene(const std::string& name, const std::function<void()>& act) {
        act();
        settle();
        saveScene(name);
    }

    void chatWith(const std::string& villager) {
        talkTo(villager);
        hearOut();
    }

    void logInAgain() {
        logOut();
        logInAsGuest();
        selectCharacter(0);
    }

    void inTheVillage() {
        scene("shopping", [&] {
            buy(0, 2);
            use("Honey bread");
            sell("Health potion");
        });
        scene("growth", [&] {
            learnSkill(1);
            spendPoints(2, 3);
            chooseFlag(3);
        });
        scene("zone", [&] { changeZone(2); });
        scene("quest", [&] { chatWith("Elder Maren"); });
        scene("login-with-quest", [&] { logInAgain(); });
        scene("training", [&] { defeat("Straw dummy"); });
        scene("login-with-reward", [&] { logInAgain(); });
        scene("reward", [&] {
            chatWith("Guard Bram");
            use("Leather gloves");
            chatWith("Guard Bram");
        });
    }

    void withTheCompanion() {
        scene("chat", [&] {
            sayOnMap("Xin chào!");
            sayToWorld("Anybody out there?");
            contact("Pip", kWhisper);
            whisper("Any advice?");
            settle();
            closeWindow();
        });
        scene("trade", [&] {
            contact("Pip", kTrade);
            offerInTrade("Mana potion");
            lockTrade();
            tap(*iconBar()->trade->cmdTrade);
            answerYes();
            await("the exchange", [] { return !iconBar()->trade; });
        });
        scene("party", [&] {
            contact("Pip", kBefriend);
            await("the friendship", [] { return me()->vFriend.size() == 1; });
            contact("Pip", kInviteToParty);
            await("the party", [] { return Party::vCharinParty.size() == 2; });
            openWindow(MenuIcon::kFriends);
            closeWindow();
        });
        scene("duel", [&] {
            contact("Pip", kDuel);
            await("the duel", [] { return me()->typePk > 0; });
            aimAt("Pip");
            repeat(
                "the end of the duel", [&] { useSkill(0); }, [] { return me()->typePk < 0; });
            closeWindow();
        });
    }

    void inTheWood() {
        scene("hunt", [&] {
            takeExitTo(kWood);
            defeat("Turnip sprite");
            pickUpLoot();
        });
        scene("death", [&] {
            approach("Bristle boar");
            useSkill(0);
            await("death", [] { return me()->isDead(); });
            revive(true);
        });
        scene("pushed-map", [&] {
            servers().pushMapChange("Wren", kVillage);
            awaitArrival();
        });
    }
};

}  // namespace

int main() try { Recorder().run(); } catch (const std::exception& error) {
    std::cerr << "the recorder " << error.what() << '\n';
    return 1;
}
