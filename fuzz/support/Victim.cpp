/*
 * Runs one client through scripts of server traffic and player input, and reports a finding when
 * it stops recovering. The constructor starts the game, keeps the welcome from the seed script and
 * opens each window once. A run then goes through suffer(): back to the village, the harm, a check
 * for lasting failures before and after a jump of the clock, and a tour of the windows. play()
 * hands the steps one by one to perform(), which fits their bytes to the screen and the tables by
 * scaling or modulo.
 */
#include "fuzz/support/Victim.h"

#include <algorithm>

#include "account/RoomConnectionHandler.h"
#include "app/GameCanvas.h"
#include "core/Rms.h"
#include "fuzz/support/Isolation.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "net/Controller.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/room/RoomCodec.h"
#include "ui/Command.h"
#include "ui/dialog/Dialog.h"
#include "ui/menu/Menu.h"
#include "windows/character/TabScreenNew.h"
#include "windows/chat/GuiChatClanWorld.h"
#include "windows/chat/TabChat.h"
#include "windows/social/SubMenuContact.h"
#include "world/item/ItemMap.h"
#include "world/map/TileMap.h"
#include "world/map/Waypoint.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"

namespace {

// Pixels are most of a frame's cost, and no input can do much with them.
constexpr Rect kPeephole{Screen::kWidth - 8, Screen::kHeight - 8, 8, 8};
constexpr int kVillage = 0, kVillageTiles = 7;
// The first bounds the frames of one step: a Wait or Key byte is taken modulo 16, so 0 to 15
// frames run.
constexpr int kMaxWaitFrames = 16, kWaitScreenMs = 5000, kRecoveryFrames = 100, kChestHeight = 25;

// A Key step picks by its first byte modulo the ten entries, so 12 presses Right. Another order
// would change what saved inputs press.
constexpr HostKey kKeys[] = {HostKey::Return, HostKey::Left, HostKey::Right, HostKey::Up,  HostKey::Down,
                             HostKey::F1,     HostKey::F2,   HostKey::Tab,   HostKey{'1'}, HostKey{'2'}};

template <int kId>
void openFromBar() {
    WorldDriver::iconBar()->perform(kId, {});
}

template <int kTab>
void openCharacterTab() {
    openFromBar<MenuIcon::kCharacter>();
    GameCanvas::AllInfo->selectTab = kTab;
}

// The cast relies on the contact menu being the bar's submenu, so that menu is opened first.
void openFriends() {
    openFromBar<MenuIcon::kContactMenu>();
    WorldDriver::iconBar()->subMenu.as<SubMenuContact>()->iconSubFriend->performAction();
}

// Each needs the game screen. Those that leave it come last.
constexpr void (*kWindows[])() = {
    openCharacterTab<TabScreenNew::kBagTab>,
    openCharacterTab<TabScreenNew::kEquipmentTab>,
    openCharacterTab<TabScreenNew::kInfoTab>,
    openCharacterTab<TabScreenNew::kSkillTab>,
    openFromBar<MenuIcon::kQuests>,
    openFromBar<MenuIcon::kShop>,
    openFromBar<MenuIcon::kParty>,
    openFriends,
    [] { WorldDriver::screen()->guiChatClanWorld->bntOpen->performAction(); },
    openFromBar<MenuIcon::kFightFlag>,
    [] { TabChat::gI()->switchToMe(); },
};

void closeEverything() {
    GameCanvas::endDlg();
    GameCanvas::menu->showMenu = false;
    WorldDriver::iconBar()->closeWindows();
}

// An index past the table wraps: of eleven windows, 13 opens the third, the info tab.
void open(std::size_t window) {
    if (!GameScr::isCurrent()) return;
    closeEverything();
    kWindows[window % std::size(kWindows)]();
}

// A dialog takes the answer ahead of the screen below it. Button 4 wraps to 1, the center; a
// button that is not there leaves the step without effect.
void answer(int button) {
    const auto press = [button](const auto& owner) {
        const Ref<Command> buttons[] = {owner->left, owner->center, owner->right};
        if (const Ref<Command> chosen = buttons[button % std::size(buttons)]) chosen->performAction();
    };
    GameCanvas::currentDialog ? press(GameCanvas::currentDialog) : press(GameCanvas::currentScreen);
}

void receive(const Blob& data) {
    // front() and begin() + 1 need at least one byte.
    if (data.empty()) return;
    Message message(data.front(), std::vector<std::int8_t>(data.begin() + 1, data.end()));
    Session_ME::onRecieveMsg(message);
}

bool isJoin(const Step& step) {
    return step.kind == Step::Kind::RoomFrame && step.byte(0) == static_cast<int>(RoomFrame::Kind::RoomJoined);
}

// An empty list gives null, which also avoids a modulo by zero. Otherwise the index wraps: 7 in a
// list of three picks element 1.
template <class Element>
Ref<Element> pick(const mVector<Ref<Element>>& list, int index) {
    return list.empty() ? nullptr : list.elementAt(index % list.size());
}

}  // namespace

Victim& Victim::instance() {
    static Victim victim;
    return victim;
}

Victim::Victim() {
    Screen::confineTo(kPeephole);
    startGame();
    // Each picture is decoded once, for all copies.
    for (const int map : {2, 1, kVillage}) enterWorld(map);
    const Script arrival = loadScript(KOVALT_SEED_DIR "/scripts/arrival");
    play(arrival);
    // The welcome is what follows the first join in the seed, without waits and further joins. A
    // seed with no join leaves it empty.
    const auto join = std::find_if(arrival.begin(), arrival.end(), isJoin);
    std::copy_if(join, arrival.end(), std::back_inserter(welcome_),
                 [](const Step& step) { return step.kind != Step::Kind::Wait && !isJoin(step); });
    tourWindows();
    if (!takeFailures().empty() || GameScr::vNpc.empty()) reportFinding("the seeds are out of date");
}

void Victim::playIsolated(Input script) {
    // Built before the copy is made, so that each copy starts with the client already in the
    // village.
    instance();
    runIsolated(script, [](Input input) { instance().suffer([=] { instance().play(parseScript(input)); }); });
}

void Victim::suffer(const std::function<void()>& harm) {
    // play() calls this hook before each step, so the watchdog is fed while the script makes
    // progress.
    beforeFrame = feedWatchdog;
    returnToVillage();
    harm();
    requireRecovery();
    // Five seconds on, the second check catches what fails only when a wait runs out.
    Clock::advance(kWaitScreenMs);
    requireRecovery();
    tourWindows();
}

// What the welcome does not overwrite, such as added templates and chat lines, stays until the copy is replaced.
void Victim::returnToVillage() {
    Rms::deleteAllRecord();
    Session_ME::dropQueuedRequests();
    RoomConnectionHandler::connect();
    roomServer.take();
    if (Keyboard::current()) press(HostKey::Escape);

    // Worked out before the two ids are overwritten, or the map would always seem to match.
    const bool isElsewhere = !GameScr::isCurrent() || TileMap::mapID != kVillage || TileMap::tileID != kVillageTiles;
    TileMap::mapID = kVillage;
    TileMap::tileID = kVillageTiles;
    if (isElsewhere) GameScr::gI()->switchToMe();
    closeEverything();
    // Emptied before the welcome is replayed; later, this would also drop what the replay adds.
    GameScr::vItemMap.removeAllElements();
    GameScr::vCharInMap.removeAllElements();
    me()->clearAllFocus();
    play(welcome_);
    // Set after the replay, so that nothing in the welcome has the last word on where the
    // character stands.
    me()->moveMainChar(kStartX, kFloorY);
    me()->statusMe = Char::A_STAND;
    GameScr::loadCamera(true, kStartX, kFloorY);
}

void Victim::play(const Script& script) {
    for (const Step& step : script) {
        if (beforeFrame) beforeFrame();
        // Guarded one at a time, so that a step that fails does not take the rest of the script
        // with it.
        guarded("step", [&] { perform(step); });
    }
}

void Victim::perform(const Step& step) {
    // A byte of 128 gives half the width, and 255 still falls inside the screen.
    const auto x = [&](int at) { return step.byte(at) * GameCanvas::w / 256; };
    const auto y = [&](int at) { return step.byte(at) * GameCanvas::h / 256; };
    const HostKey key = kKeys[step.byte(0) % std::size(kKeys)];
    switch (step.kind) {
        case Step::Kind::GameMessage: return receive(step.data);
        case Step::Kind::RoomFrame:
            // Data that the codec refuses fails the step here, before it reaches the client. The
            // update below handles the frame at once instead of in a later tick.
            roomServer.send(RoomCodec::decode(step.data));
            return RoomConnectionHandler::update();
        // The data 20, 5 skips 500 ms and then runs 4 frames.
        case Step::Kind::Wait: Clock::advance(step.byte(1) * 100); return tick(step.byte(0) % kMaxWaitFrames);
        case Step::Kind::Tap: return tap(x(0), y(1));
        case Step::Kind::Drag: return drag(x(0), y(1), x(2), y(3));
        case Step::Kind::Key:
            keyDown(key);
            tick(step.byte(1) % kMaxWaitFrames);
            return keyUp(key);
        case Step::Kind::Type: type({step.data.begin(), step.data.end()}); return press(HostKey::Return);
        case Step::Kind::Answer: return answer(step.byte(0));
        case Step::Kind::Approach: return approach(step.byte(0), step.byte(1));
        case Step::Kind::Open: open(step.byte(0)); return tick();
        case Step::Kind::LoseServer:
            // An even byte, or none, drops the room server; an odd one the game server.
            return step.byte(0) % 2 == 0 ? roomServer.dropConnection() : Controller::gI()->onDisconnected();
    }
}

void Victim::approach(int list, int index) {
    const auto visit = [this](int x, int y) {
        // Positions can come from a server and lie off the map, where no visit is made.
        if (!GameScr::isCurrent() || x < 0 || x >= TileMap::pxw || y < 0 || y >= TileMap::pxh) return;
        me()->moveMainChar(x, y);
        GameScr::loadCamera(true, x, y);
        tapWorld(x, y - kChestHeight);
        press(HostKey::Return);
    };
    // Each list is asked with the same index, and list modulo 5 chooses among the results: list 7
    // visits an npc. An empty list gives null and no visit.
    const auto mob = pick(GameScr::vMob, index);
    const auto item = pick(GameScr::vItemMap, index);
    const auto npc = pick(GameScr::vNpc, index);
    const auto player = pick(GameScr::vCharInMap, index);
    const auto exit = pick(TileMap::vGo, index);
    if (list % 5 == 0 && mob) visit(mob->x, mob->y);
    if (list % 5 == 1 && item) visit(item->x, item->y);
    if (list % 5 == 2 && npc) visit(npc->cx, npc->cy);
    if (list % 5 == 3 && player) visit(player->cx, player->cy);
    if (list % 5 == 4 && exit) visit(exit->minX, exit->minY);
}

void Victim::tourWindows() {
    for (std::size_t window = 0; window < std::size(kWindows) && GameScr::isCurrent(); ++window) {
        guarded("opening a window", [=] { open(window); });
        requireRecovery();
        // Brings the game back after a window that left it. If that does not work, the loop's
        // condition ends the tour.
        if (!GameScr::isCurrent()) screen()->resume();
    }
}

// A failure may end a frame's work. It may not go on doing so.
void Victim::requireRecovery() {
    // Two frames without failures pass. Otherwise the client gets 100 frames to settle, and must
    // then run 16 without one.
    if (failuresOf(2).empty()) return;
    tick(kRecoveryFrames);
    const std::vector<std::string> failures = failuresOf(kMaxWaitFrames);
    if (!failures.empty()) reportFinding("the frames keep failing: " + failures.front());
}

// Earlier failures are discarded before the ticks, so the result covers these frames alone.
std::vector<std::string> Victim::failuresOf(int frames) {
    takeFailures();
    Log::forgetFailures();
    tick(frames);
    return takeFailures();
}
