/*
 * Draws the menu from the geometry and scroll state that its layout and update methods leave
 * behind, and changes none of it. The entry point picks one painter by kind and then by placement.
 * Strip, list and conversation share one cell painter, while the quick bar lets its buttons draw
 * themselves. Panels are tiled, or plain in low graphics mode.
 */
#include "app/GameCanvas.h"
#include "ui/dormant/GuiCommunication.h"
#include "ui/dormant/Menu2.h"
#include "windows/character/MainTabNew.h"

namespace {

constexpr int kPanelColor = 2, kBandColor = 1;
constexpr int kLineHeight = 14;

void paintCentred(mGraphics& g, const std::string& text, int centerX, int top, int height) {
    // In a row 32 high the text starts (32 - 14) / 2 + 2 = 11 pixels down.
    mFont::tahoma_7b_white->drawString(g, text, centerX, top + (height - kLineHeight) / 2 + 2, mFont::CENTER);
}

}  // namespace

void Menu2::paintRectNice(mGraphics& g, int xTab, int yTab, int wTab, int hTab, int colorBack) {
    hTab += hTab % 2;
    if (GameCanvas::lowGraphic) {
        MainTabNew::paintRectLowGraphic(g, xTab, yTab, wTab, hTab, colorBack);
    } else {
        GuiCommunication::paintTiles(g, MainTabNew::imgTab[colorBack], {xTab, yTab, wTab, hTab});
    }
}

void Menu2::paintMenu(mGraphics& g) const {
    GameCanvas::resetTrans(g);
    // Lives to the end of the method, so the clips set by the painters below fall within its
    // scope.
    const mGraphics::Saved saved(g);
    if (isNPCMenu == NPC_MENU) {
        paint_NPC_MENU(g);
    } else if (isNPCMenu == QUICK_MENU) {
        paintQuickBar(g);
    } else if (pos == kStrip) {
        paintStrip(g);
    } else {
        paintList(g);
    }
}

void Menu2::paintStrip(mGraphics& g) const {
    paintRectNice(g, menuX, menuTemY, ww, menuH, kPanelColor);
    g.setClip(menuX + 2, menuTemY + 2, ww - 4, menuH - 4);
    for (int i = 0; i < menuItems.size(); ++i) paintCell(g, i, {menuX - cmx + i * menuW, menuTemY, menuW, menuH});
}

void Menu2::paintList(mGraphics& g) const {
    paintRectNice(g, menuX, menuTemY - hPlus, ww, menuH + hPlus, kPanelColor);
    paintCentred(g, nameMenu, menuX + ww / 2, menuTemY - hPlus, menuW);
    if (isGiaotiep) paintFocusBand(g);
    // Set only after the title and the band, which lie above this clip and would be cut away.
    g.setClip(menuX + 2, menuTemY, ww - 4, menuH - 4);
    for (int i = 0; i < menuItems.size(); ++i) paintCell(g, i, {menuX, menuTemY - cmx + i * menuW, ww, menuW});
}

void Menu2::paintFocusBand(mGraphics& g) const {
    // The lower of the two rows above the list; the title has the upper one.
    const int top = menuTemY - menuW;
    paintRectNice(g, menuX, top, ww, menuW, kBandColor);
    paintCentred(g, vecFocus.elementAt(SelectFocus), menuX + ww / 2, top, menuW);
    if (vecFocus.size() < 2) return;
    // Runs through 8, 9, 10 and 11, each for two ticks, so the arrows swing in opposite
    // directions.
    const int bob = 8 + GameCanvas::gameTick / 2 % 4;
    paintCentred(g, "<", menuX + bob, top, menuW);
    paintCentred(g, ">", menuX + ww - bob, top, menuW);
}

void Menu2::paintCell(mGraphics& g, int index, const Rect& cell) const {
    // A choice of -1 matches no cell, so nothing is highlighted.
    const bool selected = index == menuSelectedItem;
    if (selected) {
        g.setColor(0x000000);
        g.fillRect(cell.x, cell.y, cell.w, cell.h);
    }
    const Array<std::string> lines = menuItems.elementAt(index)->captionLines();
    const mFont& font = selected ? *mFont::tahoma_7b_white : *mFont::tahoma_7_white;
    // Centres the block of lines: two lines in a cell 60 high start (60 - 28) / 2 + 2 = 18 pixels
    // down.
    const int top = cell.y + (cell.h - kLineHeight * lines.size()) / 2 + 2;
    for (int i = 0; i < lines.size(); ++i) {
        font.drawString(g, lines[i], cell.x + cell.w / 2, top + kLineHeight * i, mFont::CENTER);
    }
}

void Menu2::paint_NPC_MENU(mGraphics& g) const {
    // Uses menuY, not the sliding menuTemY, because the text was placed from menuY too.
    paintRectNice(g, menuX, menuY, ww, menuH, kPanelColor);
    runText.paintText(g, archorRunText);
    const int top = menuY + menuH - iCommand::hButtonCmd - 5;
    for (int i = 0; i < menuItems.size(); ++i) {
        paintCell(g, i, {xBegin + i * (menuW + w2cmd) - menuW / 2, top, menuW, iCommand::hButtonCmd});
    }
}

void Menu2::paintQuickBar(mGraphics& g) const {
    paintRectNice(g, menuX, menuY, hShow, menuH, kPanelColor);
    // The clip grows with hShow and uncovers the buttons from left to right; they stand at their
    // final places from the start.
    g.setClip(menuX, menuY, hShow, menuH);
    for (int i = 0; i < quickButtons.size(); ++i) {
        quickButtons.elementAt(i)->paint(g, menuX - cmx + i * menuW + menuW / 2, menuY + menuH / 2);
    }
}
