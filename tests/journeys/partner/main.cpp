// The second player of the journey with two clients. It takes the two ports, agrees to everything, and checks its side.

#include <iostream>

#include "journeys/support/Player.h"
#include "windows/chat/ChatPrivate.h"
#include "world/party/Party.h"

namespace {

// The icon is tapped by its place on the screen.
constexpr int kMailIconX = 20, kMailIconY = 76;

// The order has to match what the host does, since each question is answered without looking at
// what it asks. A step that does not come throws, which ends the script.
void play(Player& player) {
    player.beginAsGuest("Moss");
    player.await("the host", [] { return static_cast<bool>(Player::other("Wren")); });
    player.sayOnMap("Hello!");

    player.answerYes();
    player.await("the friendship", [] { return Player::me()->vFriend.size() == 1; });
    player.answerYes();
    player.await("the party", [] { return Party::vCharinParty.size() == 2; });

    player.answerYes();
    player.offerInTrade("Health potion");
    player.lockTrade();
    player.answerYes();
    // Both halves of the exchange must show: the bag holds six of the one potion, and none of the
    // other, for which slotOf gives -1.
    player.await("the exchange",
                 [] { return Player::countOf("Mana potion") == 6 && Player::slotOf("Health potion") < 0; });

    player.await("a private line", [] { return ChatPrivate::nTinChuaDoc == 1; });
    player.closeWindow();
    player.tap(kMailIconX, kMailIconY);
    player.whisper("Go on, then.");
    player.closeWindow();

    player.answerYes();
    player.await("the duel", [] { return Player::me()->typePk > 0; });
    // During the duel typePk is above zero, and it falls below zero when the duel is over. Health
    // below the maximum shows that blows have landed.
    player.await("defeat", [] { return Player::me()->typePk < 0 && Player::me()->cHP < Player::me()->cMaxHP; });
    player.logOut();
}

}  // namespace

// The try covers the whole body, so bad arguments, ports that are no numbers and vain waits all
// end in the message and status 1 below.
int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("needs the room port and the game port");
    Player player;
    player.start(std::stoi(argv[1]), std::stoi(argv[2]));
    play(player);
    player.quitGame();
    // Taken after quitting, so that failures on the way out count too.
    const std::vector<std::string> failures = player.takeFailures(), errors = player.unexpectedErrors();
    for (const std::string& failure : failures) std::cerr << "the partner caught: " << failure << '\n';
    for (const std::string& error : errors) std::cerr << "the partner logged: " << error << '\n';
    return failures.empty() && errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "the partner " << error.what() << '\n';
    return 1;
}
