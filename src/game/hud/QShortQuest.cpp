/*
 * Draws the quest reminders in a tiled frame and slides them to the right and back. A tap on the
 * button leads to perform(), which flips moveClose; Update then moves xMove a step per call, and
 * Paint adds xMove to text, frame and button alike. The button takes its x from Paint, so it is
 * tapped where it was last drawn.
 */
#include "game/hud/QShortQuest.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "ui/Command.h"
#include "ui/notice/InfoItem.h"
#include "windows/common/WindowKit.h"
#include "windows/quest/QuestReminders.h"

namespace {

using Pictures = loadImageInterface;

constexpr int kPanelWidth = 100;
// In tiles. Eight rows would reach down over the upper skill buttons; five still hold three lines.
constexpr int kColumns = 10, kFewestRows = 5;

int buttonWidth() {
    return mGraphics::getImageWidth(Pictures::imgShortQuest);
}

}  // namespace

QShortQuest::QShortQuest()
    : x(GameCanvas::w - kPanelWidth),
      y(GameCanvas::hh - height / 2),
      bntOpen(makeRef<Command>("", this, kActionToggle)) {
    placeButton();
}

void QShortQuest::placeButton() const {
    const int top = y + height / 2 - mGraphics::getImageHeight(Pictures::imgShortQuest) / 2;
    bntOpen->setPos(x, top, moveClose ? Pictures::imgShortQuest : Pictures::imgShortQuest_Close,
                    Pictures::imgShortQuest_Close);
}

void QShortQuest::Update() {
    // v grows by 1 per call, so closing from rest at 0 takes xMove through 0, 1, 3, 6 and on to 66
    // and 78, where it has passed limMove and stops.
    if (moveClose ? xMove <= limMove : xMove > 0) {
        xMove += v;
        v += moveClose ? 1 : -1;
        return;
    }
    // When closed, xMove then becomes kPanelWidth - buttonWidth(): with a button 20 wide that is
    // 80, which brings it flush with the right edge of the canvas.
    v = 0;
    // Parked, only the button shows.
    if (moveClose) xMove = kPanelWidth - buttonWidth();
}

void QShortQuest::UpdateKey() const {
    WindowKit::performIfTapped(bntOpen);
}

void QShortQuest::perform(int idAction, const std::any& /*p*/) {
    if (idAction != kActionToggle) return;
    // v is kept, so a toggle in mid-slide slows the panel before it turns.
    moveClose = !moveClose;
    placeButton();
}

void QShortQuest::Paint(mGraphics& g) const {
    const auto& lines = QuestReminders::listNhacNv;
    GameScr::resetTranslate(g);
    // Two tile rows a line, less one: 3 lines give 5, 4 give 7. An empty list gives -1, which
    // PaintFrameChat raises to kFewestRows.
    PaintFrameChat(g, 2 * lines.size() - 1);
    for (int i = 0; i < lines.size(); ++i) {
        const Ref<InfoItem> line = lines.elementAt(i);
        if (!line) continue;
        mFont::tahoma_7_white->drawString(g, line->s, x + xMove + buttonWidth() + 4,
                                          y + i * (tScreen::ITEM_HEIGHT + 2) + 4, mFont::LEFT);
    }
    bntOpen->x = x + xMove;
    bntOpen->paint(g, mGraphics::TRANS_MIRROR);
}

void QShortQuest::PaintFrameChat(mGraphics& g, int h) const {
    const Ref<mBitmap>& corner = Pictures::imgChatConner;
    const Ref<mBitmap>& tile = Pictures::imgChatRec;
    const int tileW = mGraphics::getImageWidth(tile), tileH = mGraphics::getImageHeight(tile);
    const int cornerW = mGraphics::getImageWidth(corner), cornerH = mGraphics::getImageHeight(corner);
    const int rows = std::max(h, kFewestRows);
    const int left = x + xMove + buttonWidth() - 1, bottom = y + rows * tileH;

    // Runs up to and including rows, so 5 rows paint 6, the last one at bottom. The first and last
    // start at column 1 to leave column 0 to the corners.
    for (int row = 0; row <= rows; ++row) {
        const bool hasCorner = row == 0 || row == rows;
        for (int column = hasCorner ? 1 : 0; column < kColumns; ++column) {
            g.drawImage(tile, left + column * tileW, y + row * tileH);
        }
    }
    constexpr int kAnchor = StaticObj::TOP_LEFT;
    g.drawImage(corner, left, y);
    g.drawRegion(corner, 0, 0, cornerW, cornerH, mGraphics::TRANS_MIRROR, left + kColumns * cornerW, y, kAnchor);
    g.drawRegion(corner, 0, 0, tileH, tileH, mGraphics::TRANS_MIRROR_ROT180, left, bottom, kAnchor);
    g.drawRegion(tile, 0, 0, tileW, tileH, mGraphics::TRANS_MIRROR, left + kColumns * tileW, bottom, kAnchor);
}
