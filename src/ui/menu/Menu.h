#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "core/Array.h"
#include "core/mVector.h"
#include "ui/Command.h"
#include "ui/DragGesture.h"
#include "ui/IActionListener.h"

class Npc;
class mGraphics;

// The pop-up chooser: a row of tiles that slides up, or the panel in which a non-player character speaks.
// A start is ignored while it is shown. The chosen command fires after it has hidden, so it may open the next one.
class Menu : public IActionListener, public DragGesture {
public:
    static constexpr std::int8_t MENULIST = 0, NPC = 1;

    // The top of each tile while it slides.
    static inline Array<int> menuTemY;
    // The row's scroll target, offset and limit, and the width of its touch area.
    static inline int cmtoX = 0, cmx = 0, cmxLim = 0, ww = 0;
    // The panel's pictures; npctest is the portrait.
    static inline Ref<mBitmap> nameNpc, decor, npctest, imgRightArrow, imgRightArrowFocus;
    static inline Array<Ref<mBitmap>> icn_focus = Array<Ref<mBitmap>>(6);

    Menu();

    void startAt(const mVector<Ref<Command>>& items);
    void startWithoutCloseButton(const mVector<Ref<Command>>& items);
    // `items` holds the panel's one button, or nothing.
    void startAtNPC(const mVector<Ref<Command>>& items, const Ref<Npc>& speaker, const std::string& text);

    void updateMenu();
    void updateMenuKey();
    void paintMenu(mGraphics& g) const;

    void doCloseMenu();
    void performSelect() const;
    bool isScrolling() const;
    void perform(int idAction, const std::any& p) override;

    bool showMenu = false;
    // Set on each opening; a press belongs to the opening it began on.
    int showing = 0;
    std::int8_t typeMenu = MENULIST;
    mVector<Ref<Command>> menuItems;
    int menuSelectedItem = 0;
    int menuX = 0, menuY = 0, menuW = 0, menuH = 0;
    Ref<Command> left, right, center;
    bool disableClose = false;
    // The row is sliding out: with a choice (touch) or without one (close).
    bool isClose = false, touch = false, close = false;
    // Entries that fire without closing the menu.
    Array<bool> isNotClose;
    int waitToPerform = 0;

    Ref<Command> next;
    Array<std::string> textNpc;
    int menuXNPC = 0, menuYNPC = 0, menuWNPC = 0, menuHNPC = 0, wTextPaintNpc = 0;

private:
    Axis row() { return {cmx, cmtoX, cmvx, cmdx, cmxLim}; }
    void reset(std::int8_t type, int entries);
    void wrapCaptions() const;
    void open();
    void rebuildChatContacts(const std::any& closedTab);

    void slide();
    void countDownToChoice();
    void handleKeys();
    void performCenter();
    void moveSelection(int step);
    void handleRelease();
    int entryUnderPointer() const;
    void paintEntry(mGraphics& g, int index) const;

    void adoptButton(const Ref<Command>& entry);
    void makeRoomForWords();
    void updatePanel();
    void loadPanelPictures() const;
    void loadPortrait();
    void paintPanel(mGraphics& g) const;
    void paintSpeaker(mGraphics& g) const;
    void paintButton(mGraphics& g) const;

    Ref<Npc> npc;
    // When the portrait was last requested, and the milliseconds until it is asked for again.
    std::int64_t timeCurrent = 0;
    static constexpr int timeCownDowrequestImgNPC = 5000;
    // Entry i slides only while i < tDelay.
    int tDelay = 0;
    int cmvx = 0, cmdx = 0;
};
