#pragma once

#include <cstdint>
#include <string>

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "ui/IActionListener.h"

// Base of the character window's tabs, and the layout that they share.
class MainTabNew : public tScreen, public IActionListener {
public:
    static constexpr std::int8_t INVENTORY = 0, EQUIP = 1, MY_INFO = 2, SKILLS = 3, QUEST = 4, CHAT = 5, GOLD = 6,
                                 CONFIG = 7, SHOP = 8, CHEST = 9, REBUILD = 10, FUNCTION = 11, CLAN_INVENTORY = 12,
                                 maxTypeTab = 12;

    static constexpr int widthFrame = 237, heightFrame = 230;
    // The sub-frame on the left holds details; the main frame, wtab2 wide, stands to its right.
    static constexpr int widthSubFrame = 145, heightSubFrame = 230, wtab2 = 176;
    static constexpr int xSub = GameCanvas::hw - wtab2 / 2 - widthSubFrame / 2 - 25;
    static constexpr int xTab = xSub + widthSubFrame + 10, yTab = GameCanvas::hh - heightSubFrame / 2;
    static constexpr int wOneItem = 24;
    // Where the bag's grid starts, and where the sub-frame's contents do.
    static constexpr int xBegin = xTab + wOneItem / 2 + 4, yBegin = yTab + wOneItem + 25;
    static constexpr int xDetails = xTab - widthSubFrame - 5, yDetails = yTab + 10;

    // 0 while the keys move along the tab strip, 1 once the tab itself has the focus.
    static inline std::int8_t Focus = 0;
    // Background tiles of the grid menu, by colour index.
    static inline Array<Ref<mBitmap>> imgTab = Array<Ref<mBitmap>>(15);

    MainTabNew(std::string name, std::int8_t type) : nameTab(std::move(name)), typeTab(type) {}

    // The two frames, and the title of the tab at that position.
    static void paintTab(mGraphics& g, int idSelect);
    static void paintRectLowGraphic(mGraphics& g, int x, int y, int w, int h, int indexColor);

    void perform(int /*idAction*/, const std::any& /*p*/) override {}
    // The soft keys belong to the window.
    void updateKey() override {}
    virtual void init() {}
    // The window passes keys here; a tab is never a screen of its own.
    virtual void keypress(int /*keyCode*/) {}

    std::string nameTab;
    std::int8_t typeTab = INVENTORY;

protected:
    // The column or row that a tap `offset` pixels into a grid chooses; each cell reaches a little into the next.
    static int cellAt(int offset, int cellSize, int last);
};
