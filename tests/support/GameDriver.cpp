#include "support/GameDriver.h"

#include <chrono>
#include <thread>
#include <utility>

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "graphics/mGraphics.h"
#include "net/Session_ME.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "ui/Command.h"
#include "ui/Scroll.h"
#include "ui/input/TField.h"
#include "windows/chat/ChatPrivate.h"
#include "windows/chat/ChatWorld.h"
#include "windows/chat/TabChat.h"
#include "windows/screens/FlagScreen.h"
#include "windows/shop/ShopTables.h"
#include "world/character/Char.h"
#include "world/party/Party.h"
#include "world/quest/Quest.h"

namespace {

using Kind = InputEvent::Kind;

constexpr int kWarmUpFrames = 10;
constexpr int kDragSteps = 4;
constexpr auto kPatience = std::chrono::seconds(30);

InputEvent pointer(Kind kind, int x, int y) {
    return {.kind = kind, .x = x * mGraphics::zoomLevel, .y = y * mGraphics::zoomLevel};
}

// An earlier test of the same process may have played. Main::start makes a new canvas; this drops the rest of what
// a new process would not have.
void forgetEarlierGame(int itemHeight) {
    if (!std::exchange(Main::started, false)) return;
    GameCanvas::currentDialog = nullptr;
    GameCanvas::gameScr = nullptr;
    // What a log out clears.
    Char::myCharr = nullptr;
    GuiMain::vecItemOther.removeAllElements();
    Party::gI()->isLeader = false;
    GameScr::hParty.clear();
    for (auto* quests :
         {&Quest::listUnReceiveQuest, &Quest::vecQuestFinish, &Quest::vecQuestDoing_Main, &Quest::vecQuestDoing_Sub}) {
        quests->removeAllElements();
    }
    ChatPrivate::vOtherchar.removeAllElements();
    ChatPrivate::nTinChuaDoc = 0;
    MenuIcon::isShowTab = false;
    MenuIcon::lastTab.removeAllElements();
    Session_ME::dropQueuedRequests();
    // A test may end with a key or a finger down.
    for (auto* keys : {&GameCanvas::keyPressed, &GameCanvas::keyReleased, &GameCanvas::keyHold}) keys->fill(false);
    GameCanvas::isPointerDown = GameCanvas::isPointerClick = GameCanvas::isPointerJustDown = false;
    GameCanvas::isPointerJustRelease = GameCanvas::isPointerSelect = GameCanvas::isPointerMove = false;
    GameCanvas::isPointerEnd = false;
    // What the servers would send again.
    ShopTables::idMenu = {};
    ShopTables::nameMenu = ShopTables::dis = {};
    ShopTables::itemshop.clear();
    // What the game keeps for as long as it runs.
    ChatWorld::listNodeChat.removeAllElements();
    GameScr::listInfoServer.removeAllElements();
    if (TabChat::tfCharFriend) {
        TabChat::tfCharFriend->setText("");
        TabChat::gI()->indexRow = 0;
    }
    FlagScreen::gI()->srclist->selectedItem = -1;
    FlagScreen::gI()->lastSelect = 0;
    TField::isQwerty = true;
    TField::mode = TField::abc;
    TField::lastKey = TField::kNoKey;
    TField::changeDau = 0;
    TField::timeChangeMode = 0;
    // The canvas sets it after laying out its input dialog with the value it had at first.
    tScreen::ITEM_HEIGHT = itemHeight;
    // Animations follow the tick count.
    GameCanvas::gameTick = GameCanvas::taskTick = 0;
    // The clock of each test starts at the same time, so a time kept from an earlier one lies ahead.
    GameScr::lastpress = 0;
    GameCanvas::isEff1 = GameCanvas::isEff2 = false;
    GameCanvas::timeTickEff1 = GameCanvas::timeTickEff2 = 0;
}

}  // namespace

void GameDriver::startGame() {
    static const int itemHeight = tScreen::ITEM_HEIGHT;
    forgetEarlierGame(itemHeight);
    main_.start();
    running_ = true;
    tick(kWarmUpFrames);
}

void GameDriver::quitGame() {
    if (std::exchange(running_, false)) main_.quit();
}

void GameDriver::tick(int frames) {
    for (int i = 0; i < frames; ++i) {
        Clock::advance(++frames_ % 3 == 0 ? 34 : 33);
        if (beforeFrame) beforeFrame();
        host().step(main_);
    }
}

bool GameDriver::tickUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames && !condition(); ++i) tick();
    return condition();
}

bool GameDriver::waitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        tick();
    }
    return true;
}

// The first frame delivers the event, and the tick of the second acts on it.
void GameDriver::send(const InputEvent& event) {
    host().post(event);
    tick(2);
}

void GameDriver::pointerDown(int x, int y) {
    send(pointer(Kind::PointerDown, x, y));
}

void GameDriver::pointerMove(int x, int y) {
    send(pointer(Kind::PointerMove, x, y));
}

void GameDriver::pointerUp(int x, int y) {
    send(pointer(Kind::PointerUp, x, y));
}

void GameDriver::tap(int x, int y) {
    pointerDown(x, y);
    pointerUp(x, y);
}

void GameDriver::tap(const Command& command) {
    tap(command.x + command.w / 2, command.y + command.h / 2);
}

void GameDriver::drag(int fromX, int fromY, int toX, int toY) {
    pointerDown(fromX, fromY);
    for (int step = 1; step <= kDragSteps; ++step) {
        pointerMove(fromX + (toX - fromX) * step / kDragSteps, fromY + (toY - fromY) * step / kDragSteps);
    }
    pointerUp(toX, toY);
}

void GameDriver::keyDown(HostKey key, bool shift) {
    send({.kind = Kind::KeyDown, .key = key, .shift = shift});
}

void GameDriver::keyUp(HostKey key) {
    send({.kind = Kind::KeyUp, .key = key});
}

void GameDriver::press(HostKey key, bool shift) {
    keyDown(key, shift);
    keyUp(key);
}

void GameDriver::type(const std::string& text) {
    send({.kind = Kind::Text, .text = text});
}
