/*
 * Plays the parts of the game that need someone else: chat, friendship, trade, duels and parties.
 * The other side is either a companion run by the server or a second client in its own process,
 * and both go through the same helpers. A helper opens the contact menu, acts, and waits for a
 * change on both sides where it matters. The second client logs in to the same servers by port and
 * leaves on its own, and its exit status is part of the result.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "game/GameScr.h"
#include "game/hud/MenuIcon.h"
#include "journeys/Journey.h"
#include "ui/Command.h"
#include "ui/Scroll.h"
#include "windows/chat/ChatPopup.h"
#include "windows/chat/ChatPrivate.h"
#include "windows/chat/ChatWorld.h"
#include "windows/chat/NodeChat.h"
#include "windows/chat/OtherChar.h"
#include "windows/social/GuiFriend.h"
#include "windows/social/TabParty.h"
#include "windows/trade/TradeGui.h"
#include "world/party/Party.h"

namespace {

// The client's state is class-wide, so a second player needs a process of his own.
class PartnerProcess {
public:
    explicit PartnerProcess(const standin::StandIn& servers) {
        std::string program = KOVALT_PARTNER;
        std::string roomPort = std::to_string(servers.roomPort()), gamePort = std::to_string(servers.gamePort());
        // The array points into the strings above, which therefore have to be writable and live
        // until the spawn returns. A null ends it, as posix_spawn requires.
        char* const arguments[]{program.data(), roomPort.data(), gamePort.data(), nullptr};
        if (posix_spawn(&id_, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
            throw std::runtime_error("cannot start " + program);
        }
    }

    ~PartnerProcess() {
        // A child that has been waited for is left alone, as its process id may belong to another
        // process by now. Otherwise it is killed and waited for, so a failed test leaves neither a
        // running client nor a zombie.
        if (status()) return;
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }

    // Empty while it runs.
    std::optional<int> status() {
        int status = 0;
        // A child can be waited for only once, so the result is kept for later calls. WNOHANG
        // returns 0 while it still runs, which leaves the status empty. The value is the raw wait
        // status, where 0 means a normal exit with code 0.
        if (!status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
        return status_;
    }

private:
    pid_t id_ = 0;
    std::optional<int> status_;
};

class Company : public Journey {
protected:
    void swapWith(const std::string& partner, const std::string& item) {
        contact(partner, kTrade);
        offerInTrade(item);
        lockTrade();
        tap(*iconBar()->trade->cmdTrade);
        answerYes();
        // Done when the window is gone and none of the item is left, so the offer has to cover
        // everything the player holds of it.
        await("the exchange", [&] { return !iconBar()->trade && countOf(item) == 0; });
        closeWindow();
    }

    void duel(const std::string& opponent) {
        contact(opponent, kDuel);
        // Both sides must show the duel before the first blow, and the opponent has to be on the
        // map, as the condition reads his state directly.
        await("the duel", [&] { return me()->typePk > 0 && other(opponent)->typePk > 0; });
        aimAt(opponent);
        const auto isOver = [] { return me()->typePk < 0; };
        repeat(
            "the end of the duel",
            [&] {
                // Waits for the running skill animation to end before striking again.
                if (!me()->skillPaint) useSkill(0);
            },
            isOver);
        // A blow that comes too late opens the contact pop-up.
        closeWindow();
    }

    void awaitAnswerTo(const std::string& line) {
        whisper(line);
        // Counts the player's own line and the reply, so the conversation must be new and the
        // first in the list.
        await("the answer", [] { return ChatPrivate::vOtherchar.firstElement()->listChat.size() == 2; });
        closeWindow();
    }
};

}  // namespace

TEST_F(Company, ChatsOnTheMapInTheWorldAndPrivately) {
    begin();
    sayOnMap("Xin chào!");
    await("the bubble", [] { return static_cast<bool>(me()->chatPopup); });

    sayToWorld("Anybody out there?");
    await("the world line", [] { return ChatWorld::listNodeChat.size() == 1; });
    // Looks for the words within the line, as the displayed text may hold more than what was
    // typed.
    EXPECT_NE(ChatWorld::listNodeChat.firstElement()->textdai.find("Anybody out there?"), std::string::npos);

    contact("Pip", kWhisper);
    awaitAnswerTo("Any advice?");
    EXPECT_EQ(ChatPrivate::vOtherchar.firstElement()->name, "Pip");
}

TEST_F(Company, TheCompanionBefriendsTradesAndDuels) {
    begin();
    contact("Pip", kBefriend);
    await("the friendship", [] { return me()->vFriend.size() == 1; });
    openWindow(MenuIcon::kFriends);
    tapCell(*GuiFriend::scrMain, 0);
    // The friendship is the player's only one, so cell 0 is the companion, and the button acts on
    // the selected cell.
    tap(*iconBar()->friend_->btnUnfriend);
    answerYes();
    await("the parting", [] { return me()->vFriend.empty(); });
    closeWindow();

    swapWith("Pip", "Mana potion");
    EXPECT_EQ(countOf("Honey bread"), 1);

    duel("Pip");
    EXPECT_LT(me()->cHP, me()->cMaxHP);
    // The duel has to end while both can still go on, so the player is hurt but not dead.
    EXPECT_FALSE(me()->isDead());
}

TEST_F(Company, TheCompanionFollowsHerPartyUntilItEnds) {
    // Too quick to miss: only the damage of her last blow can be seen.
    world.rules.base.at(standin::kSpeed) = 100;
    begin();
    contact("Pip", kInviteToParty);
    await("the party", [] { return Party::vCharinParty.size() == 2; });
    takeExitTo(kWood);
    // The party must list the very object that stands on the new map, not one kept from the
    // village.
    await("the companion", [] { return other("Pip") && Party::vCharinParty.contains(other("Pip")); });
    defeat("Bristle boar");
    EXPECT_GT(other("Pip")->cdame, 0);

    openWindow(MenuIcon::kParty);
    tapCell(*TabParty::scrMain, 1);
    // The button exists only after a member has been selected, so it is awaited before the tap.
    await("the buttons", [] { return static_cast<bool>(iconBar()->party->roi); });
    tap(*iconBar()->party->roi);
    await("the companion to go home", [] { return Party::vCharinParty.empty() && !other("Pip"); });
}

TEST_F(Company, TwoClientsBefriendTradeTalkAndDuel) {
    begin();
    // Everybody drops in at the same spot, where a tap could not tell them apart.
    walkTo(60);
    PartnerProcess partner(servers());
    // The speech bubble shows that the second client has entered and is ready to be approached.
    await("the partner's greeting", [] { return other("Moss") && other("Moss")->chatPopup; });

    contact("Moss", kBefriend);
    await("the friendship", [] { return me()->vFriend.size() == 1; });
    contact("Moss", kInviteToParty);
    await("the party", [] { return Party::vCharinParty.size() == 2; });
    swapWith("Moss", "Mana potion");
    // The player's own five potions and five received from the partner.
    EXPECT_EQ(countOf("Health potion"), 10);
    contact("Moss", kWhisper);
    awaitAnswerTo("Fancy a duel?");
    duel("Moss");

    // The partner leaves by himself after the duel. The condition also polls his process, so his
    // exit is collected while the client keeps ticking.
    await("the partner to log out", [&] { return partner.status() && !other("Moss") && Party::vCharinParty.empty(); });
    EXPECT_EQ(partner.status(), 0);
}
