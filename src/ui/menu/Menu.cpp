/*
 * Runs the row of command tiles that slides in from the bottom, and drives the panel through the
 * same open, update and paint calls. A start resets the shared state, stores the commands and
 * calls open; then updateMenu moves the row while updateMenuKey turns keys and taps into a
 * selection. A choice normally waits in waitToPerform with its tile highlighted, then the row
 * slides out and doCloseMenu runs the command. isClose marks the way out; touch and close tell
 * whether a choice goes with it.
 */
#include "ui/menu/Menu.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "game/GameScr.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "ui/Paint.h"
#include "ui/dialog/InfoDlg.h"
#include "ui/text/mResources.h"
#include "windows/chat/ChatManager.h"
#include "windows/chat/ChatPopup.h"
#include "world/npc/Npc.h"

namespace {

constexpr int kTileWidth = 64, kTileHeight = 25, kLineHeight = 14;
// Ticks for which the chosen tile stays highlighted.
constexpr int kKeyDelay = 2, kTapDelay = 10, kHoldDelay = 1;
constexpr int kCloseChatTab = 1000;

bool pressed(int keyIndex) {
    return GameCanvas::keyPressed[keyIndex];
}

// True on ticks 6 to 9 of every ten, so a waiting person's name alternates between red and white.
bool blinks(const std::string& name) {
    return GameScr::isMessageMenu && GameCanvas::gameTick % 10 >= 6 && ChatManager::gI()->findWaitPerson(name);
}

}  // namespace

// On touch devices right stays null, which is why handleKeys tests it before use.
Menu::Menu() : left(makeRef<Command>(mResources::SELECT, 0)) {
    if (!GameCanvas::isTouch) {
        right = makeRef<Command>(mResources::CLOSE, 0, GameCanvas::w - 71, GameCanvas::h + 1 - tScreen::cmdH);
    }
}

// An empty list still resets the state and hides the chat popup and info box, but opens nothing.
void Menu::startAt(const mVector<Ref<Command>>& items) {
    if (showMenu) return;
    reset(MENULIST, items.size());
    if (items.empty()) return;
    menuItems = items;
    menuW = kTileWidth;
    menuH = kTileHeight;
    wrapCaptions();
    open();
}

void Menu::startWithoutCloseButton(const mVector<Ref<Command>>& items) {
    startAt(items);
    // Set after startAt, whose reset clears it.
    disableClose = true;
}

void Menu::reset(std::int8_t type, int entries) {
    typeMenu = type;
    npc = nullptr;
    npctest = nullptr;
    isClose = touch = close = disableClose = false;
    isNotClose = Array<bool>(entries);
    tDelay = 0;
    // The last menu may have been hidden in the middle of a press or a choice.
    endPress();
    waitToPerform = cmRun = 0;
    ChatPopup::currentMultilineChatPopup = nullptr;
    InfoDlg::hide();
}

void Menu::wrapCaptions() const {
    for (const Ref<Command>& entry : menuItems) entry->wrapCaption(*mFont::tahoma_7_yellow, kTileWidth - 8);
}

// Centres a row that fits and makes a wider one scroll. On a canvas 320 wide, three tiles of 64
// take 192 and start at 64 with no scrolling; six take 384, start at 1 and scroll by up to 64. The
// tops begin at the canvas's lower edge, and menuSelectedItem is -1 on touch devices until a tile
// is picked.
void Menu::open() {
    const int rowWidth = menuItems.size() * menuW;
    menuTemY = Array<int>(menuItems.size(), GameCanvas::h);
    menuX = std::max(1, (GameCanvas::w - rowWidth) / 2);
    menuY = GameCanvas::h - menuH - (Paint::hTab + 1) + (GameCanvas::isTouch ? 24 : 27);
    menuSelectedItem = GameCanvas::isTouch ? -1 : 0;
    cmxLim = std::max(0, rowWidth - GameCanvas::w);
    cmtoX = cmx = 0;
    ww = std::min(rowWidth - 1, GameCanvas::w - 2);
    tScreen::keyTouch = -1;
    showing = GameCanvas::newLayer();
    showMenu = true;
}

// The last tile starts last over the same distance, so its position answers for the whole row.
bool Menu::isScrolling() const {
    if (menuTemY.empty()) return false;
    const int last = menuTemY[menuTemY.size() - 1];
    return isClose ? last < GameCanvas::h : last > menuY;
}

void Menu::updateMenu() {
    if (typeMenu == NPC) {
        updatePanel();
        return;
    }
    fling(row());
    ease(row());
    slide();
    if (isScrolling()) return;
    // Counting from zero again lets the tiles leave one after another, as they came.
    tDelay = 0;
    if (isClose) {
        doCloseMenu();
    } else {
        countDownToChoice();
    }
}

// The tiles start one after another, and halve their distance on each tick.
void Menu::slide() {
    ++tDelay;
    for (int i = 0; i < std::min(tDelay, menuTemY.size()); ++i) {
        int& top = menuTemY[i];
        if (isClose && top < GameCanvas::h) top += (GameCanvas::h - top) / 2 + 2;
        // The minimum of 1 keeps integer halving from stalling one pixel short. With menuY at 200,
        // a top of 240 goes to 220, 210, 205, 203, 202, 201 and 200. On the way out the extra 2
        // does the same and may carry a tile just past the edge.
        if (!isClose && top > menuY) top -= std::max(1, (top - menuY) / 2);
    }
}

// Zero means that no choice is pending; a wait of 2 fires on the second call. An entry flagged in
// isNotClose runs at once and the row stays. Otherwise touch remembers the choice until the row
// has slid out.
void Menu::countDownToChoice() {
    if (waitToPerform == 0 || --waitToPerform > 0) return;
    if (isNotClose.valueOr(menuSelectedItem, true)) {
        performSelect();
    } else {
        isClose = touch = true;
    }
}

void Menu::updateMenuKey() {
    if (!showMenu) return;
    if (lostItsRelease()) endUnseen(row(), menuSelectedItem);
    if (GameCanvas::isKeyPressed(KeyIndex::kSoftRight)) {
        doCloseMenu();
        return;
    }
    // The pressed keys wait until the row rests.
    if (isScrolling()) return;
    handleKeys();

    const bool inRow = GameCanvas::isPoint(menuX, menuY, ww, menuH);
    // A release outside the row dismisses it without a choice, unless the press began on the row
    // and was dragged out.
    if (!disableClose && GameCanvas::isPointerJustRelease && !inRow && !pointerIsDowning) {
        endPress();
        close = isClose = true;
        return;
    }
    if (GameCanvas::isPointerDown && pointerIsDowning) {
        follow(row(), GameCanvas::px, menuSelectedItem, entryUnderPointer());
    } else if (GameCanvas::isPointerDown && inRow) {
        beginPress(GameCanvas::px, menuSelectedItem);
    }
    if (GameCanvas::isPointerJustRelease && pointerIsDowning) handleRelease();
    // Clearing the keys here keeps whatever is updated later in the tick from acting on them too.
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
}

// The order sets the priority: center takes the fire key before the selected tile does, and left
// takes its soft key when it has an action of 1 or more. The left command from the constructor has
// 0, so that key chooses the selected tile.
void Menu::handleKeys() {
    if (pressed(KeyIndex::kUp) || pressed(KeyIndex::kLeft)) {
        moveSelection(-1);
    } else if (pressed(KeyIndex::kDown) || pressed(KeyIndex::kRight)) {
        moveSelection(1);
    } else if (pressed(KeyIndex::kFire) && center) {
        performCenter();
    } else if (pressed(KeyIndex::kSoftLeft) && left->idAction >= 1) {
        perform(left->idAction, left->p);
    } else if (pressed(KeyIndex::kFire) || pressed(KeyIndex::kSoftLeft)) {
        waitToPerform = kKeyDelay;
    } else if (!disableClose && right && tScreen::getCmdPointerLast(right)) {
        close = isClose = true;
    }
}

void Menu::performCenter() {
    if (center->idAction < 1) return;
    if (const Ref<GameScr> game = center->actionListener.lock().as<GameScr>()) {
        game->actionPerform(center->idAction, center->p);
    } else {
        perform(center->idAction, center->p);
    }
}

void Menu::moveSelection(int step) {
    moveAlong(row(), menuSelectedItem, step, menuItems.size(), menuW, GameCanvas::w);
}

void Menu::handleRelease() {
    GameCanvas::isPointerJustRelease = false;
    if (takeTap(GameCanvas::px)) {
        // Stops the scroll where the row is drawn now. This must come before entryUnderPointer,
        // which reckons with cmtoX, or a tap on a moving row would pick another tile.
        cmtoX = cmx;
        menuSelectedItem = entryUnderPointer();
        waitToPerform = kTapDelay;
    } else if (menuSelectedItem == -1) {
        settle(row(), GameCanvas::px);
    } else if (wasLongPress()) {
        waitToPerform = kHoldDelay;
    }
    endPress();
}

int Menu::entryUnderPointer() const {
    // With menuX at 64, tiles of 64 and no scroll, a tap at 150 gives 86 / 64, entry 1. The result
    // is not bounded here.
    return (GameCanvas::px + cmtoX - menuX) / menuW;
}

// A dismissal (close) wins over a choice (touch); with neither set, the menu just hides.
void Menu::doCloseMenu() {
    isClose = showMenu = false;
    InfoDlg::hide();
    if (close) {
        GameScr::isMessageMenu = false;
    } else if (touch) {
        performSelect();
    }
}

void Menu::performSelect() const {
    InfoDlg::hide();
    // The local Ref holds the command while it runs, since its action may start another menu and
    // replace menuItems.
    if (const Ref<Command> entry = menuItems.elementAt(menuSelectedItem)) entry->performAction();
}

void Menu::perform(int idAction, const std::any& p) {
    if (idAction == 0) doCloseMenu();
    if (idAction == kCloseChatTab) rebuildChatContacts(p);
}

void Menu::paintMenu(mGraphics& g) const {
    tScreen::resetTranslate(g);
    if (typeMenu == NPC) {
        paintPanel(g);
        return;
    }
    // Restores the translation afterwards, so the scroll offset applies to the tiles alone.
    const mGraphics::Saved saved(g);
    g.translate(-cmx, 0);
    for (int i = 0; i < std::min(menuItems.size(), menuTemY.size()); ++i) paintEntry(g, i);
}

void Menu::paintEntry(mGraphics& g, int index) const {
    const Array<std::string> lines = menuItems.elementAt(index)->captionLines();
    const int x = menuX + index * menuW;
    const int top = menuTemY[index];
    const bool touchForm = GameCanvas::isTouch;
    g.drawImage(index == menuSelectedItem ? loadImageInterface::img_use_focus : loadImageInterface::img_use, x + 1,
                top + (touchForm ? 1 : -22));

    const int centerX = x + menuW / 2;
    // Centres the block of lines: one line in a tile of 25 starts 5 below the top, two lines start
    // 1 above it.
    int y = top + (menuH - kLineHeight * lines.size()) / 2;
    for (const std::string& line : lines) {
        if (!touchForm) {
            mFont::tahoma_7_yellow->drawString(g, line, centerX - 2, y - 22, mFont::CENTER);
        } else if (blinks(line)) {
            mFont::tahoma_7_red->drawString(g, line, centerX - 2, y + 1, mFont::CENTER);
        } else {
            mFont::tahoma_7_white->drawString(g, line, centerX, y + 2, mFont::CENTER);
        }
        y += kLineHeight;
    }
}
