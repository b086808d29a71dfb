/*
 * Plays the real client with weighted random input until a given number of frames has passed, and
 * stops at the first failure the client caught. Each act draws from one seeded generator, and what
 * it may hit is read afresh from the current screen, dialog or map. The frames are counted in the
 * hook that runs before each of them, where the servers are polled too, so an act may use up many
 * frames or few.
 */
#include <cstdlib>
#include <random>

#include "account/screens/LoginScr.h"
#include "account/screens/SelectCharScr.h"
#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "journeys/Journey.h"
#include "platform/Keyboard.h"
#include "platform/Screen.h"
#include "ui/Command.h"
#include "ui/dialog/Dialog.h"
#include "world/map/TileMap.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"

namespace {

// Return stands here three times among fourteen entries, so it is drawn three times as often as
// any other key.
constexpr HostKey kKeys[] = {HostKey::Return,    HostKey::Return, HostKey::Return, HostKey::Left, HostKey::Right,
                             HostKey::Up,        HostKey::Down,   HostKey::F1,     HostKey::F2,   HostKey::F3,
                             HostKey::Backspace, HostKey::Tab,    HostKey::Escape, HostKey::Space};
constexpr const char* kTexts[] = {"1",    "7", "0", "-1", "99999999999", " ", "Pip", "Xin chào!", "a@example.org",
                                  "😀 #1|"};

// An unset variable gives the usual value; one that does not start with a number makes std::stoi
// throw.
int setting(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : usual;
}

// A player who does anything at all, but leans towards what is on the screen.
class RandomPlay : public Journey {
protected:
    void act() {
        // With the keyboard open, three acts in four type a text; the fourth falls through to the
        // ordinary choices, so the keyboard also meets taps and keys from outside.
        if (Keyboard::current() && !oneIn(4)) return enter(anyOf(kTexts));
        // The limits below add up: 45 in 100 are taps, 5 drags, 15 keys, 5 held keys, 18 buttons
        // and 11 somebody on the map. The last one in 100 upsets the servers only one time in ten,
        // so about once in 1000 such choices.
        const int choice = below(100);
        if (choice < 45) return tap(anyX(), anyY());
        if (choice < 50) return drag(anyX(), anyY(), anyX(), anyY());
        if (choice < 65) return press(oneIn(3) ? HostKey{' ' + below('z' - ' ')} : anyOf(kKeys), oneIn(8));
        if (choice < 70) return holdKeyAndTap();
        if (choice < 88) return tapButton();
        if (choice < 99) return tapSomebody();
        if (oneIn(10)) upsetTheServers();
    }

    std::mt19937 random{static_cast<unsigned>(setting("KOVALT_RANDOM_SEED", 1))};

private:
    // The generator's numbers are unsigned, so the result runs from 0 to limit - 1. The limit must
    // be above zero, which is why callers check for an empty list first.
    int below(int limit) { return static_cast<int>(random() % limit); }
    bool oneIn(int cases) { return below(cases) == 0; }
    int anyX() { return below(GameCanvas::w); }
    int anyY() { return below(GameCanvas::h); }

    template <class Items>
    auto anyOf(const Items& items) -> decltype(items[0]) {
        return items[below(std::size(items))];
    }

    void holdKeyAndTap() {
        const HostKey key = oneIn(5) ? anyOf(kKeys) : oneIn(2) ? HostKey::Left : HostKey::Right;
        keyDown(key);
        tick(below(80));
        if (oneIn(3)) tap(anyX(), anyY());
        keyUp(key);
    }

    // The list depends on what lies on top: a dialog goes before the login screen, and that before
    // the map. An entry may be empty, and drawing it makes the act do nothing. The bar's close
    // button is listed twice on the map, for two chances in eight.
    void tapButton() {
        const Ref<tScreen> screen = GameCanvas::currentScreen;
        std::vector<Ref<Command>> buttons{screen->left, screen->center, screen->right, screen->cmdClose};
        if (const Ref<Dialog> dialog = GameCanvas::currentDialog) {
            buttons = {dialog->left, dialog->center, dialog->right};
        } else if (isAtLogin()) {
            buttons = {LoginScr::gI()->cmdLoginGuest};
        } else if (GameScr::isCurrent()) {
            const Ref<MenuIcon> bar = iconBar();
            buttons = {hud()->bntCharBoard, hud()->bntAttack, bar->cmdClose,    bar->cmdClose,
                       bar->iconChar,       bar->iconShop,    bar->iconMission, bar->iconContact};
        }
        if (const Ref<Command> button = anyOf(buttons)) tap(*button);
    }

    void tapSomebody() {
        constexpr int kChestHeight = 25;
        if (!GameScr::isCurrent()) return;
        std::vector<std::pair<int, int>> spots;
        const auto consider = [&](int x, int y) {
            // From map to screen coordinates, and 25 pixels up from the point where the figure
            // stands: with y at 300 and the camera's cmy at 100, the tap goes to 175. Figures
            // outside the screen are left out.
            x -= GameScr::cmx;
            y -= GameScr::cmy + kChestHeight;
            if (x >= 0 && x < GameCanvas::w && y >= 0 && y < GameCanvas::h) spots.emplace_back(x, y);
        };
        for (const Ref<Mob>& mob : GameScr::vMob) consider(mob->x, mob->y);
        for (const Ref<Npc>& npc : GameScr::vNpc) consider(npc->cx, npc->cy);
        for (const Ref<Char>& player : GameScr::vCharInMap) consider(player->cx, player->cy);
        if (spots.empty()) return;
        const auto [x, y] = anyOf(spots);
        tap(x, y);
        press(HostKey::Return);
    }

    void upsetTheServers() {
        if (oneIn(4)) return oneIn(2) ? servers().dropRoomClients() : servers().dropGameClients();
        // Draws 0, 1 or 2, which are the village, the wood and the canyon; it may be the map he is
        // on already.
        servers().pushMapChange(me()->cName, below(kCanyon + 1));
    }
};

}  // namespace

// For a long run set KOVALT_RANDOM_TICKS, and KOVALT_RANDOM_SEED for another one.
TEST_F(RandomPlay, NothingFails) {
    const int length = setting("KOVALT_RANDOM_TICKS", 10000);
    Screen::confineTo({});
    begin();
    int ticks = 0, ticksOnMap = 0;
    // This takes the place of the hook that start had set, so it has to poll the servers itself.
    // It is set after begin, so the frames of the login do not count.
    beforeFrame = [&] {
        servers().poll();
        ++ticks;
        ticksOnMap += GameScr::isCurrent() ? 1 : 0;
    };
    while (ticks < length) {
        act();
        ASSERT_EQ(takeFailures(), std::vector<std::string>{}) << "by tick " << ticks;
    }
    // Tells in the test's report how much of the run was spent on the map rather than on the way
    // to it.
    RecordProperty("ticksOnMap", ticksOnMap);
}
