/*
 * Paints the character creation screen in layers: background, summary panel, standing figure,
 * choice panels and name bar, with the base screen last. It reads the current choice from the
 * screen's index fields and the shared part ids, and takes its coordinates from the layout
 * namespace. The small helpers place icons by a cell's top left corner and centre pictures within
 * the shared item frame. Each paint also lays out the two description scrollers again before
 * drawing through them, so their area and line count follow the choice.
 */
#include <algorithm>

#include "account/screens/CreatCharLayout.h"
#include "account/screens/CreatCharScr.h"
#include "account/screens/Stage.h"
#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "platform/Log.h"
#include "ui/Paint.h"
#include "ui/Scroll.h"
#include "ui/input/TField.h"
#include "ui/text/TextLanguage.h"
#include "world/character/Char.h"
#include "world/character/Figure.h"
#include "world/data/Part.h"

using namespace CreatCharLayout;

namespace {

constexpr int kCentered = StaticObj::VCENTER_HCENTER;
constexpr int kPanelTop = yKhung1 + 40, kPanelOpacity = 80;

void paintPanel(mGraphics& g, int x, int y, int height, const std::string& caption) {
    Paint::SubFrame(x, y, wpaintKhung, height, g, kPanelOpacity);
    mFont::tahoma_7_white->drawString(g, caption, x + wpaintKhung / 2, y + 5, mFont::CENTER);
}

// The cell gives the top left corner of the item frame, so half the frame's size is added to reach
// its centre. Pictures of other sizes thus stay centred in the same frame.
void paintCentered(mGraphics& g, const Ref<mBitmap>& picture, Cell cell) {
    const Ref<mBitmap>& frame = CreatCharScr::imgItem;
    g.drawImage(picture, cell.x + mGraphics::getImageWidth(frame) / 2, cell.y + mGraphics::getImageHeight(frame) / 2,
                kCentered);
}

// `icons` holds two pictures for each choice: plain, then chosen.
void paintIcon(mGraphics& g, Cell cell, const Array<Ref<mBitmap>>& icons, int index, bool isChosen) {
    g.drawImage(CreatCharScr::imgItem, cell.x, cell.y);
    // For choice 1 the plain picture is at 2 and the chosen one at 3. An index outside the array
    // goes through valueOr instead of a direct lookup.
    paintCentered(g, icons.valueOr(2 * index + (isChosen ? 1 : 0)), cell);
}

void paintIcons(mGraphics& g, const Array<Cell>& cells, const Array<Ref<mBitmap>>& icons, int chosen) {
    for (int i = 0; i < cells.size(); ++i) {
        paintIcon(g, cells[i], icons, i, i == chosen);
        // The focus mark comes after the icon, so that it lies on top of it. A chosen index that
        // matches no cell leaves all icons plain and draws no mark.
        if (i == chosen) paintCentered(g, loadImageInterface::imgFocusSelectItem, cells[i]);
    }
}

constexpr int kLineHeight = 8;

// Shared by the scroller's layout and the text drawing, so that the clip and the lines start at
// the same x, two pixels right of the item frame.
int descriptionX(Cell row) {
    return row.x + mGraphics::getImageWidth(CreatCharScr::imgItem) + 2;
}

void layOutDescription(Scroll& scroll, int lineCount, Cell row) {
    const int iconSize = mGraphics::getImageWidth(CreatCharScr::imgItem);
    // The visible area starts 4 pixels above the first line and is two icons high. The line height
    // must be the one paintDescription steps by, or the scroll range would not match the drawn
    // text.
    scroll.setStyle(lineCount, kLineHeight, descriptionX(row), row.y - 4, wpaintKhung - iconSize - 8, 2 * iconSize,
                    true, 1);
}

void paintDescription(mGraphics& g, const Scroll& scroll, const Array<std::string>& lines, Cell row) {
    const mGraphics::Saved saved(g);
    // The clip must be set before the lines are drawn, because the loop draws all of them,
    // including those outside the visible area.
    scroll.setClip(g);
    for (int i = 0; i < lines.size(); ++i) {
        mFont::tahoma_6_white->drawString(g, lines[i], descriptionX(row), row.y + i * kLineHeight, mFont::LEFT);
    }
}

void paintSeparator(mGraphics& g, Cell row) {
    // A picture of width zero would make the division below fail, so the width is at least 1. With
    // a panel of 100 and a picture of 30, the loop draws 100 / 30 - 1 = 2 pieces.
    const int width = std::max(1, mGraphics::getImageWidth(loadImageInterface::imgLineTrade));
    for (int i = 0; i < wpaintKhung / width - 1; ++i) {
        g.drawImage(loadImageInterface::imgLineTrade, row.x + i * width, row.y - 8);
    }
}

// The picture and its x stay those of the first frame; only the height breathes.
void paintPart(mGraphics& g, int partId, int row, int frame, int ground) {
    const PartImage* image = Stage::partImage(partId, row, Figure::kStand);
    const PartImage* moved = Stage::partImage(partId, row, frame);
    // Both frames are needed: the standing one for picture and x, the current one for y. If either
    // is missing, this part is left out and the others are still drawn.
    if (!image || !moved) return;
    SmallImage::drawSmallImage(g, image->id, GameCanvas::hw + Char::CharInfo[Figure::kStand].at(row)[1] + image->dx,
                               ground + moved->dy - Char::CharInfo.at(frame).at(row)[2], mGraphics::TRANS_NONE,
                               StaticObj::TOP_LEFT);
}

}  // namespace

void CreatCharScr::paint(mGraphics& g) {
    guarded("painting the creation screen", [&] {
        GameCanvas::PaintBGGameScr(g);
        paintSummary(g);
        paintFigure(g);
        paintChoices(g);
        paintName(g);
    });
    tScreen::paint(g);
}

void CreatCharScr::paintSummary(mGraphics& g) const {
    paintPanel(g, kSummaryX, kPanelTop, hKhung[2], "Gender");
    g.drawImage(gender.valueOr(indexGender == 0 ? kMaleOn : kFemaleOn), kSummaryCenter, yKhung1 + 70, kCentered);

    const auto& [classRow, countryRow] = xyItemInfo;
    // Has to precede the descriptions, which clip to the area set here. The text may have changed
    // since the last paint if another class or country was chosen.
    layOutDescriptions();
    paintDescription(g, *scrInfoClass, infoClazz[indexClass], classRow);
    paintDescription(g, *scrQuocGia, infoQuocGia[indexCountry], countryRow);
    paintSeparator(g, classRow);
    paintSeparator(g, countryRow);
    paintIcon(g, {classRow.x, classRow.y + 6}, imgClazz, indexClass, true);
    paintIcon(g, {countryRow.x, countryRow.y + 6}, imgQuocGia, indexCountry, true);
}

// Const although it changes the scrollers, since they are held by reference. The line count comes
// from valueOr, so an index without an entry does not reach a direct lookup here.
void CreatCharScr::layOutDescriptions() const {
    const auto& [classRow, countryRow] = xyItemInfo;
    layOutDescription(*scrInfoClass, infoClazz.valueOr(indexClass).size(), classRow);
    layOutDescription(*scrQuocGia, infoQuocGia.valueOr(indexCountry).size(), countryRow);
}

void CreatCharScr::paintFigure(mGraphics& g) const {
    // The rock's lower edge sits 10 pixels above the bottom of the screen. With a screen height of
    // 320 and a rock of 60, its centre is at 280 and the figure's ground at 260.
    const int rockY = GameCanvas::h - mGraphics::getImageHeight(loadImageInterface::imgRock) / 2 - 10;
    g.drawImage(loadImageInterface::imgRock, GameCanvas::hw, rockY, kCentered);
    const int frame = Figure::standingFrame(dem), ground = rockY - 20;
    // The order is the depth: the body covers the legs, and the head covers both.
    paintPart(g, indexleg, Figure::kLeg, frame, ground);
    paintPart(g, indexBody, Figure::kBody, frame, ground);
    paintPart(g, indexHair, Figure::kHead, frame, ground);
}

void CreatCharScr::paintChoices(mGraphics& g) const {
    // Lined up with the middle of the male button, and drawn before both buttons so that it stays
    // behind them.
    g.drawImage(gender_bar, kChoicesCenter, male->y + mGraphics::getImageHeight(male->img) / 2, kCentered);
    male->paint(g);
    female->paint(g);
    paintPanel(g, xkhungTrai, kPanelTop, hKhung[0], TextLanguage::m_txt_he);
    paintIcons(g, xyItemClass, imgClazz, indexClass);
    paintPanel(g, xkhungTrai, kPanelTop + 70, hKhung[1], TextLanguage::m_txt_quoc_gia);
    paintIcons(g, xyItemQuocGia, imgQuocGia, indexCountry);
}

void CreatCharScr::paintName(mGraphics& g) {
    g.drawImage(characterbar, GameCanvas::hw, GameCanvas::h - 20, kCentered);
    // A focused field paints itself; otherwise just its text is drawn, centred on the bar.
    if (tAddName->isFocus) return tAddName->paint(g);
    mFont::tahoma_7b_white->drawString(g, tAddName->getText(), GameCanvas::hw, GameCanvas::h - 25, mFont::CENTER);
}
