/*
 * Draws the frames and title shared by the tabs, and turns tap offsets into cell numbers.
 */
#include "windows/character/MainTabNew.h"

#include <algorithm>

#include "ui/Paint.h"

void MainTabNew::paintTab(mGraphics& g, int idSelect) {
    static const Array<std::string> cNameMenu = {"HÀNH TRANG", "TRANG BỊ", "NHÂN VẬT", "Kỹ năng"};
    Paint::paintFrameKovalt(xTab, yTab, wtab2, heightSubFrame + 2, g);
    Paint::PaintBoxName(cNameMenu.valueOr(idSelect), xTab + wtab2 / 2 - 50, yTab, 100, g);
    Paint::SubFrame(xSub, yTab, widthSubFrame, heightSubFrame, g);
}

// With 24-pixel cells, offset 22 gives (22 + 2) / 24 = 1 and 49 gives (49 + 2 - 4) / 24 = 1.
int MainTabNew::cellAt(int offset, int cellSize, int last) {
    return std::min((offset + 2 - 2 * (offset / cellSize)) / cellSize, last);
}
