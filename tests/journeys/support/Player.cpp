/*
 * Turns a person's steps into pointer and key input for the client, and waits on the client's
 * state after them. The waits go through repeat, which alternates a step with a look at the
 * condition and throws when the game's clock runs out. Taps on lists and on the map are worked out
 * from the current scroll or camera position, so these must be at rest first. The login steps
 * build on each other: log in, create a character, select it, arrive on the map.
 */
#include "journeys/support/Player.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "account/RoomConnectionHandler.h"
#include "account/screens/CreatCharScr.h"
#include "account/screens/LoginScr.h"
#include "account/screens/SelectCharScr.h"
#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/Rect.h"
#include "platform/Settings.h"
#include "ui/Command.h"
#include "ui/Scroll.h"
#include "ui/dialog/MsgDlg.h"
#include "ui/input/TField.h"
#include "world/item/Item.h"
#include "world/item/ItemTemplate.h"

namespace {

// In milliseconds of the game's clock.
constexpr int kPatience = 60000;
// The rocks of the selection screen lie this far below its `y`.
constexpr int kSlotRowOffset = 170;

// The cast gives an empty reference when another kind of screen is showing, which makes this
// false.
template <class ScreenType>
bool isShowing() {
    return static_cast<bool>(GameCanvas::currentScreen.as<ScreenType>());
}

// The name is captured by copy, so the predicate may outlive the argument. Empty slots never
// match.
auto named(const std::string& name) {
    return [name](const Ref<Item>& item) { return item && item->template_->name == name; };
}

}  // namespace

void Player::start(int roomPort, int gamePort) {
    Settings& settings = Settings::current();
    // The ports must be set before the game starts, as it connects by these settings.
    settings.roomServer.port = roomPort;
    settings.gameServer.port = gamePort;
    settings.gameServerGiven = true;
    startGame();
    // The screen alone is not enough: the steps that follow need the room connection as well.
    await("the login screen", [] { return isAtLogin() && RoomConnectionHandler::isConnected; });
    tick();
}

void Player::await(const std::string& what, const std::function<bool()>& condition) {
    repeat(
        what, [] {}, condition);
}

void Player::repeat(const std::string& what, const std::function<void()>& step,
                    const std::function<bool()>& condition) {
    // The condition is checked before the step, so nothing is done when it holds already, and
    // again after it, so that the step's effect is seen without another round.
    const auto attempt = [&] {
        if (condition()) return true;
        step();
        return condition();
    };
    // On a slow machine the driver's real seconds run out before a fight is over.
    const std::int64_t deadline = Clock::now() + kPatience;
    // The deadline is by the game's clock, and waitFor gives up by real time. When it does so
    // early, the loop simply calls it again, up to 60000 milliseconds of game time.
    bool reached = false;
    while (!reached && Clock::now() < deadline) reached = waitFor(attempt);
    // Called before the throw, so a wait in vain leaves its picture too.
    if (afterWait) afterWait(what);
    if (!reached) throw std::runtime_error("waited in vain for " + what);
}

// Rest means three looks in a row without a change. With positions 5, 7, 7, 7, 7 the count goes 0,
// 1, 2, 3 from the second on, and the last one ends the wait; any movement sets it back to zero.
void Player::awaitRest(const std::string& what, const std::function<int()>& position) {
    int last = position(), stillFrames = 0;
    const auto watch = [&] {
        stillFrames = position() == last ? stillFrames + 1 : 0;
        last = position();
    };
    repeat(what + " to rest", watch, [&] { return stillFrames > 2; });
}

Ref<GuiMain> Player::hud() {
    return GameCanvas::gameScr->guiMain;
}

Ref<MenuIcon> Player::iconBar() {
    return hud()->menuIcon;
}

bool Player::isAtLogin() {
    return isShowing<LoginScr>();
}

Ref<Char> Player::other(const std::string& name) {
    return GameScr::vCharInMap.find([&](const Ref<Char>& one) { return one != me() && one->cName == name; });
}

int Player::slotOf(const std::string& item) {
    const auto& bag = me()->arrItemBag;
    const auto found = std::find_if(bag.begin(), bag.end(), named(item));
    // The result is the item's own indexUI, not its position in the array, since the cells on the
    // screen are laid out by it.
    return found == bag.end() ? -1 : (*found)->indexUI;
}

int Player::countOf(const std::string& item) {
    int count = 0;
    // A stack counts with its quantity, and an item whose quantity is zero counts as one: a stack
    // of 5 and a single item with 0 make 6.
    for (const Ref<Item>& one : me()->arrItemBag) count += named(item)(one) ? std::max(1, one->quantity) : 0;
    return count;
}

bool Player::wears(const std::string& item) {
    return std::any_of(me()->arrItemBody.begin(), me()->arrItemBody.end(), named(item));
}

std::string Player::dialogText() {
    return GameCanvas::currentDialog ? GameCanvas::msgdlg->text : "";
}

std::vector<std::string> Player::unexpectedErrors() const {
    // Ordinary play logs two things at error level: that there is no push service, and each new game connection.
    std::vector<std::string> lines = errorLines();
    std::erase_if(lines, [](const std::string& line) {
        return line.starts_with("push messages are unavailable") || line.starts_with("connect ...!false");
    });
    return lines;
}

void Player::tap(const Rect& area) {
    tap(area.x + area.w / 2, area.y + area.h / 2);
}

// Cells run along the line first: with 5 to a line, index 7 is column 2 of row 1. Lists with iswh
// set have their own width and height for a cell, and the others use one size for both.
void Player::tapCell(const Scroll& list, int index) {
    const int width = list.iswh ? list.ITEM_SIZEW : list.ITEM_SIZE;
    const int height = list.iswh ? list.ITEM_SIZEH : list.ITEM_SIZE;
    const int column = index % list.ITEM_PER_LINE, row = index / list.ITEM_PER_LINE;
    // Worked out anew at each call, because scrolling changes cmy between the check and the tap.
    const auto top = [&] { return list.yPos + row * height - list.cmy; };
    const int bottom = list.yPos + list.height;
    const auto isInView = [&] {
        // The middle of the cell must lie above the lower edge, where the tap goes. The list must
        // also have reached its target and not be pulled beyond its end, or the cell would move
        // away under the pointer.
        return top() + height / 2 < bottom && list.cmy == list.cmtoY && list.cmy <= list.cmyLim;
    };
    while (!isInView()) {
        // The drag goes from the lower edge up to the top, so it brings later rows into view, not
        // earlier ones.
        drag(list.xPos + width / 2, bottom - 1, list.xPos + width / 2, list.yPos);
        await("the list to rest", isInView);
    }
    tap(Rect{list.xPos + column * width, top(), width, height});
}

void Player::tapOnMap(int x, int y) {
    // One number stands for both directions of the camera. If it still moved, the offset
    // subtracted below would be out of date by the time the tap arrives.
    awaitRest("the camera", [] { return GameScr::cmx + GameScr::cmy; });
    tap(x - GameScr::cmx, y - GameScr::cmy);
}

void Player::enter(const std::string& text) {
    // What the keyboard holds is then erased key by key, because typing adds to it.
    await("the keyboard", [] { return Keyboard::current() != nullptr; });
    while (!Keyboard::current()->text().empty()) press(HostKey::Backspace);
    type(text);
    press(HostKey::Return);
}

void Player::fill(const TField& field, const std::string& text) {
    tap(field.x + field.width / 3, field.y + field.height / 2);
    enter(text);
}

void Player::answerYes() {
    // Only a dialog with a left button counts as a question; the wait goes on past a message that
    // has just the one in the center.
    await("a question", [] { return GameCanvas::currentDialog && GameCanvas::currentDialog->left; });
    tap(*GameCanvas::currentDialog->left);
}

void Player::answerNo() {
    await("a question", [] { return GameCanvas::currentDialog && GameCanvas::currentDialog->right; });
    tap(*GameCanvas::currentDialog->right);
}

void Player::dismissDialog() {
    await("a message", [] { return GameCanvas::currentDialog && GameCanvas::currentDialog->center; });
    tap(*GameCanvas::currentDialog->center);
}

void Player::logInAsGuest() {
    // After a lost connection the first attempt only connects again.
    if (RoomConnectionHandler::isLostConnect) tap(*LoginScr::gI()->cmdLoginGuest);
    // Both flags are needed, as the loss stays marked until a new connection has replaced the old
    // one.
    await("the room server",
          [] { return RoomConnectionHandler::isConnected && !RoomConnectionHandler::isLostConnect; });
    tap(*LoginScr::gI()->cmdLoginGuest);
    awaitCharacterList();
}

void Player::registerAccount(const std::string& account, const std::string& password) {
    fill(*LoginScr::gI()->tfUser, account);
    fill(*LoginScr::gI()->tfPass, password);
    tap(*LoginScr::gI()->cmdRes);
    answerYes();
    awaitCharacterList();
}

// Does not wait for an outcome, so a test can look for a refusal as well as for the character
// list.
void Player::submitLogin(const std::string& account, const std::string& password) {
    fill(*LoginScr::gI()->tfUser, account);
    fill(*LoginScr::gI()->tfPass, password);
    tap(*LoginScr::gI()->cmdLogin);
}

void Player::awaitCharacterList() {
    // An account without characters goes to the creation screen instead, so either one ends the
    // login.
    await("the character list", [] { return isShowing<SelectCharScr>() || isShowing<CreatCharScr>(); });
    tick();
}

void Player::createCharacter(const std::string& name) {
    fill(*CreatCharScr::tAddName, name);
    tap(*CreatCharScr::gI()->right);
    await("the new character", isShowing<SelectCharScr>);
}

void Player::selectCharacter(int slot) {
    using Screen = SelectCharScr;
    // Aims at the middle of the slot's column: with columns 60 wide and gaps of 10, slot 2 is
    // tapped 2 * 70 + 30 = 170 right of the screen's `x`.
    tap(Screen::x + slot * (Screen::w1char + Screen::padchar) + Screen::w1char / 2, Screen::y + kSlotRowOffset);
    awaitArrival();
}

// The account must have no characters yet, because the creation screen's field is filled without a
// check that it is showing.
void Player::beginAsGuest(const std::string& name) {
    logInAsGuest();
    createCharacter(name);
    selectCharacter(0);
}

void Player::logOut() {
    // The logout button sits on the icon bar, so the bar has to be fully out before the tap.
    showIconBar();
    tap(*iconBar()->iconLogout);
    answerYes();
    await("the login screen", isAtLogin);
}
