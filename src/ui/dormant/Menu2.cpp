/*
 * Holds the state and the input of a menu that takes one of four shapes. Each start method calls
 * open to reset the shared state, then fills the entries and computes the geometry that painting
 * and pointer handling read. On each tick updateMenu advances scrolling, the slide into place and
 * the closing countdown, while updateMenuKey turns keys and presses into a selection. Many fields
 * are static, so all menus share one scroll position and one kind.
 */
#include "ui/dormant/Menu2.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "ui/text/mResources.h"

namespace {

constexpr int kCloseAction = 1, kDynamicAction = 2;
constexpr int kStripCell = 60, kQuickCell = 40, kTouchRow = 32;
constexpr int kChoiceDelay = 10;

// -1, 0 or 1, from a pair of opposite keys.
int direction(const Array<bool>& keys, int back, int forward) {
    // If both keys are down, the backward one wins.
    if (keys[back]) return -1;
    return keys[forward] ? 1 : 0;
}

int anyDirection(const Array<bool>& keys) {
    const int vertical = direction(keys, KeyIndex::kUp, KeyIndex::kDown);
    return vertical != 0 ? vertical : direction(keys, KeyIndex::kLeft, KeyIndex::kRight);
}

int stepped(int index, int step, int count) {
    if (step == 0 || count == 0) return index;
    // With four entries, a step of 1 from 3 gives 0 and a step of -1 from 0 gives 3. From -1,
    // where nothing is chosen, a step forward gives 0.
    return index + step < 0 ? count - 1 : (index + step) % count;
}

}  // namespace

void Menu2::open(std::int8_t kind) {
    isNPCMenu = kind;
    isShowMenu = true;
    isGiaotiep = false;
    // Touch menus and the quick bar start with nothing chosen.
    menuSelectedItem = GameCanvas::isTouch || kind == QUICK_MENU ? -1 : 0;
    // Starts at the bottom edge of the screen, from where updateMenu slides it up to menuY.
    menuTemY = GameCanvas::h;
    waitToPerform = cmtoX = cmx = cmxLim = 0;
    resetBegin();
}

void Menu2::resetBegin() {
    // Assigns only the base part, so the menu's own fields keep their values.
    static_cast<DragGesture&>(*this) = {};
}

void Menu2::appendClose() {
    // The menu holds this command, so a strong reference back would form a cycle that keeps both
    // alive.
    menuItems.addElement(makeRef<Command>(mResources::CLOSE, kCloseAction, Weak<Menu2>(this)));
}

void Menu2::startAt(const mVector<Ref<Command>>& items, int placement, const std::string& name, bool isFocus,
                    const mVector<std::string>& mfocus) {
    // An empty list leaves the menu as it was, open or closed.
    if (items.empty()) return;
    open(NORMAL);
    menuItems = items;
    pos = placement;
    nameMenu = name;
    // Must follow open, which clears the flag, and precede the layout, which reads it.
    isGiaotiep = isFocus;
    vecFocus = mfocus;
    SelectFocus = 0;
    if (pos == kStrip) {
        layOutStrip();
    } else {
        layOutList();
    }
}

void Menu2::setinfoDynamic(const mVector<Ref<Command>>& menulist, int placement, int idmenu, int idnpc,
                           const std::string& name) {
    mVector<Ref<Command>> items;
    // The new commands get a caption and a common action number, so choosing one does not run the
    // action of the original entry.
    for (const Ref<Command>& entry : menulist) items.addElement(makeRef<Command>(entry->caption, kDynamicAction));
    IdMenu = idmenu;
    IdNpc = idnpc;
    startAt(items, placement, name, false, {});
}

void Menu2::layOutStrip() {
    appendClose();
    menuW = menuH = kStripCell;
    // Runs after the closing entry is added, so that its caption is wrapped too.
    for (const Ref<Command>& entry : menuItems) entry->wrapCaption(*mFont::tahoma_7b_yellow, kStripCell - 8);
    const int length = menuItems.size() * menuW;
    ww = std::min(length - 1, GameCanvas::w - 2);
    menuX = std::max(1, GameCanvas::hw - ww / 2);
    menuY = GameCanvas::h - GameCanvas::hCommand - 1 - menuH + (GameCanvas::isTouch ? 24 : 27);
    // Four cells are 240 long, so a screen 200 wide can scroll by 40; if all the cells fit, the
    // limit is 0.
    cmxLim = std::max(0, length - GameCanvas::w);
    xc = 50;
}

void Menu2::layOutList() {
    menuW = GameCanvas::isTouch ? kTouchRow : GameCanvas::hCommand;
    // The title takes one row, and the band with the focus names a second one.
    hPlus = isGiaotiep ? 2 * menuW : menuW;
    // Rows fill up to three quarters of the screen. A touch screen 320 high gives 240 / 32 = 7
    // rows, or 6 with the band.
    sizeMenu = GameCanvas::h / 4 * 3 / menuW - (GameCanvas::isTouch ? 0 : 1) - (isGiaotiep ? 1 : 0);

    const mFont& font = *mFont::tahoma_7b_white;
    ww = std::max({GameCanvas::w / 3, font.getWidth(nameMenu) + 30, 120});
    for (const Ref<Command>& entry : menuItems)
        ww = std::max(ww, font.getWidth(entry->caption) + (isGiaotiep ? 50 : 30));
    ww = std::min(ww, GameCanvas::w);

    if (!GameCanvas::isTouch) appendClose();
    // With ten entries, seven visible rows and cells of 32, the height is 232 and the scroll limit
    // 96. The closing entry has to be in the list by now to be counted.
    menuH = std::min(menuItems.size(), sizeMenu) * menuW + 8;
    cmxLim = std::max(0, menuW * (menuItems.size() - sizeMenu));
    setPos();
}

void Menu2::setPos() {
    if (pos == kBottomLeft || pos == kBottomRight) {
        menuX = pos == kBottomLeft ? 2 : GameCanvas::w - ww - 2;
        // Without touch the menu also stays clear of the command bar.
        menuY = GameCanvas::h - menuH - 2 - (GameCanvas::isTouch ? 0 : GameCanvas::hCommand);
    } else if (pos == kTopLeft) {
        menuX = menuY = 2;
    } else {
        menuX = GameCanvas::hw - ww / 2;
        // Half a cell lower than the rows alone would need, because the title row stands above
        // menuY.
        menuY = GameCanvas::hh + menuW / 2 - menuH / 2 + 4;
    }
}

void Menu2::startAt_NPC(const mVector<Ref<Command>>& items, const std::string& name, int idNPC, std::int8_t type,
                        bool isQuest, int archor) {
    open(NPC_MENU);
    menuItems = items;
    nameMenu = name;
    IdNpc = idNPC;
    typeO = type;
    archorRunText = archor;
    // A quest conversation gets no closing entry, so its buttons are just those passed in.
    if (!isQuest) appendClose();
    setPosNPC();
}

void Menu2::setPosNPC() {
    ww = std::min(GameCanvas::w - 10, 300);
    menuX = GameCanvas::hw - ww / 2;
    // The text has to be broken into lines first, since their number sets the height and the
    // height sets menuY. Only then can dlgFocusY receive its real position.
    runText.startDialogChain(nameMenu, 0, menuX + 10, 0, ww - 20, mFont::tahoma_7_white);
    menuH = runText.dlgChainInfo.size() * RunText::hText + iCommand::hButtonCmd + 25;
    menuY = GameCanvas::h - menuH - 10;
    runText.dlgFocusY = menuY + 10;

    menuW = iCommand::wButtonCmd;
    w2cmd = menuItems.size() == 1 ? 0 : 20;
    // Centres the row of buttons: with three of them, the first centre lies one full pitch left of
    // the middle.
    xBegin = menuX + ww / 2 - (menuItems.size() - 1) * (menuW + w2cmd) / 2;
}

void Menu2::setAt_Quick() {
    open(QUICK_MENU);
    // Events, friends, automatic play, fight mode, vendetta, and touch or keypad.
    constexpr int kTypes[] = {6, 7, 3, 5, 4, 8};
    quickButtons.removeAllElements();
    // The last argument is the size before the insertion, so the buttons are numbered from 0.
    for (const int type : kTypes) quickButtons.addElement(makeRef<iCommand>("", type, quickButtons.size()));
    quickButtons.lastElement()->caption = "/";

    menuW = menuH = kQuickCell;
    // Shows whole cells only: a screen 200 wide has room for (200 - 40) / 40 = 4 of the six.
    ww = std::min(quickButtons.size(), (GameCanvas::w - kQuickCell) / kQuickCell) * kQuickCell;
    menuX = isPosPoint ? 20 : GameCanvas::hw - ww / 2;
    // Both heights are equal, so the bar does not slide up; it opens sideways as hShow grows from
    // 0.
    menuY = menuTemY = GameCanvas::h - kQuickCell;
    hShow = 0;
}

void Menu2::updateMenu() {
    moveCamera();
    if (isNPCMenu == QUICK_MENU) hShow = std::min(hShow + kQuickCell, ww);
    if (isNPCMenu == NPC_MENU) runText.updateDlg();
    // Halves the gap but moves at least one pixel, so a gap of 10 shrinks to 5, 3, 2, 1 and 0 and
    // the menu lands exactly on menuY.
    if (menuTemY > menuY) menuTemY -= std::max(1, (menuTemY - menuY) / 2);
    xc /= 2;
    // The menu stays visible while the count runs down. Clearing the keys on closing stops them
    // from acting on whatever reads them next.
    if (waitToPerform > 0 && --waitToPerform == 0) {
        isShowMenu = false;
        GameCanvas::clearKeyPressed();
        GameCanvas::clearKeyHold();
    }
}

void Menu2::moveCamera() {
    fling(axis());
    ease(axis());
}

void Menu2::updateMenuKey() {
    if (!isPaint || !isShowMenu) return;
    if (isNPCMenu == NPC_MENU) {
        // Conversations react to held keys, and clearing the hold right after keeps one reading
        // from moving the choice on several ticks.
        menuSelectedItem = stepped(menuSelectedItem, anyDirection(GameCanvas::keyHold), menuItems.size());
        GameCanvas::clearKeyHold();
        return;
    }
    if (isNPCMenu == NORMAL) handleKeys();
    if (isHorizontal()) {
        updatePos_LEFT_RIGHT();
    } else {
        update_Pos_UP_DOWN();
    }
    GameCanvas::clearKeyPressed();
}

void Menu2::handleKeys() {
    const Array<bool>& keys = GameCanvas::keyPressed;
    // With a focus band, left and right are kept for changing the focus, so only up and down move
    // the choice.
    const int step = isGiaotiep ? direction(keys, KeyIndex::kUp, KeyIndex::kDown) : anyDirection(keys);
    if (step != 0) {
        moveAlong(axis(), menuSelectedItem, step, menuItems.size(), menuW, pos == kStrip ? GameCanvas::w : menuH);
    } else if (isGiaotiep) {
        SelectFocus = stepped(SelectFocus, direction(keys, KeyIndex::kLeft, KeyIndex::kRight), vecFocus.size());
    }
}

void Menu2::updatePos_LEFT_RIGHT() {
    followPointer(GameCanvas::px, menuX, true);
}

void Menu2::update_Pos_UP_DOWN() {
    followPointer(GameCanvas::py, menuY, false);
    // Has to run before updateMenuKey clears the pressed keys. The choice stays in
    // menuSelectedItem after closing.
    if (GameCanvas::keyPressed[KeyIndex::kFire] || GameCanvas::keyPressed[KeyIndex::kSoftLeft]) doCloseMenu();
}

void Menu2::followPointer(int p, int start, bool tapSelects) {
    // With cells of 60, a scroll target of 30 and a pointer 100 past the start, the cell is 130 /
    // 60 = 2.
    const int underPointer = checkedDiv(cmtoX + p - start, menuW);
    if (GameCanvas::isPointerDown && pointerIsDowning) {
        follow(axis(), p, menuSelectedItem, underPointer);
    } else if (GameCanvas::isPointerDown && GameCanvas::isPoint(menuX, menuY, ww, menuH)) {
        beginPress(p);
    }

    // A release counts only if its press began inside the menu.
    if (!GameCanvas::isPointerJustRelease || !pointerIsDowning) return;
    if (tapSelects && takeTap(p)) {
        menuSelectedItem = underPointer;
        waitToPerform = kChoiceDelay;
    } else if (menuSelectedItem == -1) {
        settle(axis(), p);
    } else if (wasLongPress()) {
        // A count of 1 closes the menu on the next updateMenu, without the pause that a tap gets.
        waitToPerform = 1;
    }
    endPress();
}

void Menu2::commandPointer(int index, int /*subIndex*/) {
    if (index == 0 || index == 5 || index == 6) isShowMenu = false;
    if (index == kCloseAction) doCloseMenu();
}

void Menu2::doCloseMenu() {
    isShowMenu = false;
    GameCanvas::isPointerClick = false;
}
