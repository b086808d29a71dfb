/*
 * Plays whole sessions against local servers to check what belongs to an account and what survives
 * losing a connection. Each journey drives the client through its screens and waits for a visible
 * state before the next step, since answers arrive over later ticks. The client keeps its state
 * class-wide, so logging out and in again within one process is what shows leftovers from the
 * session before.
 */
#include "account/screens/DownloadImageScreen.h"
#include "account/screens/SelectCharScr.h"
#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "journeys/Journey.h"
#include "world/map/TileMap.h"
#include "world/quest/Quest.h"

TEST_F(Journey, RegistersAndLogsInByEmail) {
    open();
    registerAccount("Wren@example.org", "Open Sesame");
    createCharacter("Wren");
    selectCharacter(0);
    logOut();

    submitLogin("wren@example.org", "a guess");
    await("the refusal", [] { return dialogText().starts_with("Có lỗi đăng nhập"); });
    dismissDialog();
    EXPECT_TRUE(isAtLogin());

    // A third spelling of the address: registration, the refused attempt and this login differ in
    // case, yet all mean one account. The password keeps its exact case.
    submitLogin("WREN@example.org", "Open Sesame");
    awaitCharacterList();
    EXPECT_EQ(SelectCharScr::gI()->name[0], "Wren");
    selectCharacter(0);
    buy(0, 2);
    EXPECT_EQ(countOf("Honey bread"), 1);
}

TEST_F(Journey, ASecondAccountInheritsNothing) {
    begin();
    contact("Pip", kInviteToParty);
    await("the party", [] { return GameScr::hParty.size() == 1; });
    talkTo("Elder Maren");
    hearOut();
    await("the quest", [] { return Quest::vecQuestDoing_Main.size() == 1; });
    // Leaves the first character without potions, so the five found later can only be the second
    // character's own and not a bag left over.
    discard("Health potion");
    logOut();

    registerAccount("moss@example.org", "secret");
    createCharacter("Moss");
    selectCharacter(0);
    EXPECT_EQ(me()->cName, "Moss");
    EXPECT_EQ(countOf("Health potion"), 5);
    await("the first quest on offer", [] { return Quest::listUnReceiveQuest.size() == 1; });
    EXPECT_TRUE(Quest::vecQuestDoing_Main.empty());
    EXPECT_EQ(GameScr::hParty.size(), 0);
    // The first character must be gone from the map as well, not just from the lists.
    EXPECT_FALSE(other("Wren"));
    sell("Mana potion");
}

// The parameter picks which of the two connections is lost; both must lead to the same recovery.
class LostServer : public Journey, public testing::WithParamInterface<std::string> {};

TEST_P(LostServer, LeadsBackToTheLoginAndOnWithTheSameCharacter) {
    begin();
    buy(0, 2);
    takeExitTo(kWood);
    approach("Turnip sprite");
    // Attacks first, so that the connection breaks in the middle of a fight and away from the
    // starting map.
    useSkill(0);

    GetParam() == "room" ? servers().dropRoomClients() : servers().dropGameClients();
    await("the login screen", isAtLogin);
    // Gives a message about the loss one tick to appear. It is optional, so it is dismissed only
    // when there is one.
    tick();
    if (GameCanvas::currentDialog) dismissDialog();

    logInAsGuest();
    selectCharacter(0);
    EXPECT_EQ(TileMap::mapID, kWood);
    // Bought before the loss, so using it shows that the bag was kept along with the map.
    use("Honey bread");
    defeat("Turnip sprite");
}

INSTANTIATE_TEST_SUITE_P(Journey, LostServer, testing::Values("room", "game"),
                         [](const auto& info) { return info.param; });

TEST_F(Journey, FollowsAMapChangeOfTheGameServerThroughTheImageDownload) {
    begin();
    // The change starts at the server, without the player walking to an exit, so the client has to
    // follow it unprepared.
    servers().pushMapChange("Wren", kWood);
    await("the download", [] { return static_cast<bool>(GameCanvas::currentScreen.as<DownloadImageScreen>()); });
    // Waits until the download screen lets the player go on, as the arrival is awaited only after
    // that.
    await("an image", [] { return DownloadImageScreen::isOKNext; });
    awaitArrival();

    EXPECT_EQ(TileMap::mapName, "Whispering Wood");
    EXPECT_FALSE(other("Pip"));
    defeat("Turnip sprite");
    takeExitTo(kVillage);
    await("the companion", [] { return static_cast<bool>(other("Pip")); });
}
