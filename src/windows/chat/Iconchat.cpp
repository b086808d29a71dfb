/*
 * Shows the emoticons of NodeChat::maEmo as a scrolling grid and appends the chosen one's code to
 * a text field. updateKeySelectIconChat stores the touched cell in indexSelect and appendChoiceTo
 * then takes it, so the owner calls them in that order. A cell's index selects both its code and
 * its picture.
 */
#include "windows/chat/Iconchat.h"

#include <utility>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mGraphics.h"
#include "ui/Scroll.h"
#include "ui/input/TField.h"
#include "windows/chat/NodeChat.h"
#include "windows/common/WindowKit.h"

namespace {

constexpr int kVisibleRows = 5;
constexpr int kCodes = std::tuple_size_v<decltype(NodeChat::maEmo)>;

}  // namespace

Iconchat::Iconchat(int x, int y)
    : grid{x + 3, y + 32, columns * indexSize + 2, kVisibleRows * indexSize + 2},
      scrMain(WindowKit::makeUnselectedScroll()) {
    // Rounds up to whole rows: 64 codes in 6 columns give 69 / 6 = 11.
    scrMain->setStyle((kCodes + columns - 1) / columns, indexSize, grid.x, grid.y, grid.w, grid.h, true, columns);
}

void Iconchat::updateKeySelectIconChat() {
    if (GameCanvas::currentDialog) return;
    const ScrollResult touch = scrMain->updateKey();
    scrMain->updatecm();
    // The 11 rows have 66 cells; the two without a code, 64 and 65, count as no choice.
    if (touch.isFinish || touch.isDowning) indexSelect = touch.selected < kCodes ? touch.selected : -1;
}

bool Iconchat::appendChoiceTo(TField& field) {
    if (indexSelect < 0) return false;
    field.setText(field.getText() + std::string(NodeChat::maEmo.at(std::exchange(indexSelect, -1))));
    return true;
}

bool Iconchat::holdsPointer() const {
    return GameCanvas::isPoint(grid.x, grid.y, grid.w, grid.h);
}

void Iconchat::paintFrameIconchat(mGraphics& g) const {
    g.setColor(0x001919);
    g.fillRect(grid.x - 1, grid.y - 1, grid.w + 1, grid.h + 1);
}

void Iconchat::paint(mGraphics& g) {
    if (!GameScr::isPaintZone) return;
    const mGraphics::Saved saved(g);
    GameScr::resetTranslate(g);
    paintFrameIconchat(g);
    scrMain->setClip(g);
    g.drawImage(loadImageInterface::imgEmo[0], grid.x + 10, grid.y + 10);
    g.setColor(0xFFFFFF);
    for (int i = 0; i < kCodes; ++i) {
        // Cell 8 is in column 2 of row 1, so 56 right and 28 down.
        const int x = grid.x + i % columns * indexSize, y = grid.y + i / columns * indexSize;
        g.drawImage(loadImageInterface::imgEmo[i], x + 6, y + 6);
        if (i == indexSelect) g.drawRect(x, y, indexSize, indexSize);
    }
}
