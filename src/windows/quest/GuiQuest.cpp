/*
 * Shows the quest window: a frame with three side tabs and two entries, offered and received
 * quests, and a scrolling panel on the left with the details of the chosen entry. updateKey turns
 * taps into selectTab and indexselectNV, and paint reads these two together with the quest lists,
 * so the window keeps no copy of a quest. The panel's scroller gets its line count during
 * painting, and updateKey then scrolls by what the last paint set. The layout is fixed by
 * constants around the middle of the screen, which taps and painting share.
 */
#include "windows/quest/GuiQuest.h"

#include <algorithm>
#include <utility>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "graphics/Image.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "platform/Text.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "ui/Scroll.h"
#include "ui/text/TextLanguage.h"
#include "windows/common/WindowKit.h"
#include "world/quest/Quest.h"

namespace {

// The details panel on the left, and the frame with the two entries.
constexpr int kPanelWidth = 160, kPanelHeight = 230, kWidth = 180, kHeight = 232;
// The panel runs from hw - 185 to hw - 25, and after a gap of 10 the frame runs from hw - 15 to hw
// + 165.
constexpr int kPanelX = GameCanvas::hw - 185, kX = kPanelX + kPanelWidth + 10, kY = GameCanvas::hh - 115;
// The tabs start 15 inside the frame's right edge, so the frame hides the left end of those
// painted before it.
constexpr int kTabX = kX + 165, kTabY = kY + 40;
constexpr int kDetailsX = kPanelX + 15, kDetailsY = kY + 5;
constexpr int kMainTab = 0, kTabCount = 3;
constexpr int kLine = 12;
// As many as fit in an entry, one under the other.
constexpr int kNamesPerEntry = 3;

// Used for both painting and tap areas, so an entry moves as a whole. The heading stands 20 above
// this, at kY + 50 and kY + 145, on either side of the dividing line at kY + 125.
int entryTop(int entry) {
    return kY + (entry == GuiQuest::kOffered ? 70 : 165);
}

const std::string& tabName(int tab) {
    return tab == kMainTab ? TextLanguage::m_txt_chinh
           : tab == 1      ? TextLanguage::m_txt_phu
                           : TextLanguage::m_txt_pho_ban;
}

// Must be kept in step with paintQuest, which it measures without painting. A received quest with
// 4 description lines, 2 requirement lines, gold and silver counts 4 + 3 + 2 + 3 + 2 + 2 = 16
// lines; offered, the same quest counts 11, as its requirements are not shown.
int detailLines(const Quest& quest, bool received) {
    return quest.strPaintDetailHelp.size() + 3 + (received ? quest.strPaintShortDetail.size() + 3 : 0) +
           (quest.luong > 0 ? 2 : 0) + (quest.xu > 0 ? 2 : 0);
}

// Gives the y below the last line.
int paintLines(mGraphics& g, const Array<std::string>& lines, int y) {
    for (const std::string& line : lines) {
        mFont::tahoma_7_white->drawString(g, line, kDetailsX + 15, y, mFont::LEFT);
        y += kLine;
    }
    return y;
}

// Gold above silver; the silver amount stands level with its coin when it is alone.
void paintRewards(mGraphics& g, const Quest& quest, int top) {
    constexpr int x = kDetailsX + 15, xAmount = kDetailsX + 40;
    const bool gold = quest.luong >= 1;
    if (gold) {
        g.drawImage(loadImageInterface::coins[1], x, top);
        mFont::tahoma_7_white->drawString(g, std::to_string(quest.luong), xAmount, top + 5, mFont::LEFT);
    }
    if (quest.xu >= 1) {
        g.drawImage(loadImageInterface::coins[0], x, top + (gold ? 20 : 0));
        mFont::tahoma_7_white->drawString(g, std::to_string(quest.xu), xAmount, top + (gold ? 28 : 0), mFont::LEFT);
    }
}

void paintQuest(mGraphics& g, const Quest& quest, bool received, int top) {
    constexpr int xHeading = kDetailsX + 30;
    WindowKit::paintHeading(g, TextLanguage::m_txt_nhiem_vu, xHeading, top + 10);
    mFont::tahoma_7b_yellow->drawString(g, quest.name, kDetailsX + 15, top + 20, mFont::LEFT);
    WindowKit::paintHeading(g, "Mổ tả", xHeading, top + 40);
    // Each block starts from the y that the one above returned, so longer texts push the rest
    // down. With top = 0, 4 description lines end at 98, 2 requirement lines run from 118 to 142,
    // and the rewards start at 167.
    int y = paintLines(g, quest.strPaintDetailHelp, top + 50);
    if (received) {
        WindowKit::paintHeading(g, "Yêu cầu", xHeading, y + 10);
        y = paintLines(g, quest.strPaintShortDetail, y + 20);
    }
    WindowKit::paintHeading(g, "Thưởng", xHeading, y + 15);
    paintRewards(g, quest, y + 25);
}

}  // namespace

GuiQuest::GuiQuest(int /*x*/, int /*y*/) : info(makeRef<Scroll>()) {}

void GuiQuest::SetPosClose(const Ref<Command>& cmd) const {
    WindowKit::placeClose(cmd, kX + kWidth, kY);
}

void GuiQuest::updateKey() {
    info->updatecm();
    info->updateKey();
    const int entryHeight = Image::getHeight(loadImageInterface::bgQuestLineFocus);
    for (const int entry : {kOffered, kReceived}) {
        // The entries answer taps on the main tab only, the one whose quests they list.
        if (selectTab != kMainTab || !GameCanvas::isPoint(kX + 40, entryTop(entry), 160, entryHeight)) continue;
        // The other entry's details may be shorter than the offset.
        if (std::exchange(indexselectNV, entry) != entry) info->clear();
        // Clearing the click marks the tap as taken, so that it does not count again later in the
        // tick.
        GameCanvas::isPointerClick = false;
    }
    for (int tab = 0; tab < kTabCount; ++tab) {
        const int top = kTabY + tab * WindowKit::tabPitch();
        if (!GameCanvas::isPoint(kTabX, top, WindowKit::tabWidth(), WindowKit::tabHeight())) continue;
        selectTab = tab;
        // Dropping the entry closes its details, and because the next entry tapped then differs
        // from the stored value, its panel is cleared before use. A tap on the current tab does
        // the same.
        indexselectNV = kNoEntry;
        GameCanvas::isPointerClick = false;
    }
}

void GuiQuest::paint(mGraphics& g) {
    GameScr::resetTranslate(g);
    WindowKit::paintVeil(g);
    // The other tabs go behind the frame, the current one over it.
    for (int tab = 0; tab < kTabCount; ++tab) paintSideTab(g, tab, loadImageInterface::btnTab, tab != selectTab);
    Paint::paintFrameKovalt(kX, kY, kWidth, kHeight, g);
    Paint::PaintBoxName(TextLanguage::m_txt_nhiem_vu + " " + Text::toLower(tabName(selectTab)), kX + 45, kY, 90, g);
    Paint::SubFrame(kPanelX, kY, kPanelWidth, kPanelHeight, g);

    const auto &offered = Quest::listUnReceiveQuest, &received = Quest::vecQuestDoing_Main;
    // No test of the tab is needed here, since updateKey drops the chosen entry whenever a tab is
    // tapped. An empty list leaves the panel blank.
    if (indexselectNV == kOffered && !offered.empty()) paintDetails(g, offered);
    paintEntry(g, kOffered, TextLanguage::m_txt_moi, !offered.empty(), offered);
    Paint::PaintLine(kX + 5, kY + 125, 150, g);
    // Finished quests also let this entry blink when chosen, although its names and details come
    // from the quests in progress alone.
    paintEntry(g, kReceived, TextLanguage::m_txt_da_nhan, !received.empty() || !Quest::vecQuestFinish.empty(),
               received);
    if (indexselectNV == kReceived && !received.empty()) paintDetails(g, received);
    // Painted last, the current tab lies over the frame and shows its left end too.
    paintSideTab(g, selectTab, loadImageInterface::btnTabFocus, true);
}

// The caption stands in the part of the tab that the frame leaves uncovered.
void GuiQuest::paintSideTab(mGraphics& g, int index, const Ref<mBitmap>& picture, bool captioned) const {
    constexpr int kCaptionX = kTabX + 32;
    const int top = kTabY + index * WindowKit::tabPitch();
    g.drawImage(picture, kTabX, top);
    if (captioned) {
        mFont::tahoma_7b_white->drawString(g, tabName(index), kCaptionX, top + WindowKit::tabHeight() / 4,
                                           mFont::CENTER);
    }
}

void GuiQuest::paintEntry(mGraphics& g, int entry, const std::string& heading, bool mayBlink,
                          const mVector<Ref<Quest>>& quests) const {
    constexpr int x = kX + 30, width = 130;
    const int top = entryTop(entry);
    WindowKit::paintHeading(g, heading, kX + kWidth / 2, top - 20);
    Paint::PaintBGListQuest(x, top, width, g);
    // While chosen, the entry is lit for ten ticks and plain for ten: ticks 0 to 9 give 0 and
    // light it, ticks 10 to 19 give 1 and do not.
    if (indexselectNV == entry && mayBlink && GameCanvas::gameTick / 10 % 2 == 0) {
        Paint::PaintBGListQuestFocus(x, top, width, g);
    }
    // The other two tabs show both entries as having no quest, whatever the lists hold.
    if (selectTab != kMainTab || quests.empty()) {
        mFont::tahoma_7b_yellow->drawString(g, TextLanguage::m_txt_khong_co_nhiem_vu, x, top + 5, mFont::LEFT);
        return;
    }
    // The received entry names just its first quest, while the details panel goes through the
    // whole list. The test above has made sure that there is a first one.
    const int names = entry == kOffered ? std::min(quests.size(), kNamesPerEntry) : 1;
    for (int i = 0; i < names; ++i) {
        mFont::tahoma_7b_yellow->drawString(g, quests.elementAt(i)->name, x, top + 5 + i * kLine, mFont::LEFT);
    }
}

// Several quests follow one another in the one scrolling panel.
void GuiQuest::paintDetails(mGraphics& g, const mVector<Ref<Quest>>& quests) const {
    // Its rewards reach below its count of lines, and the next quest starts below them.
    constexpr int kExtraLines = 4;
    // Taken from the chosen entry and not from the list, so the caller must pass the list that
    // belongs to indexselectNV.
    const bool received = indexselectNV == kReceived;
    int lines = 0;
    // The sum has to use the same terms as the step between quests below, or the scroller's range
    // would not match what is painted.
    for (const auto& quest : quests) lines += detailLines(*quest, received) + kExtraLines;

    const mGraphics::Saved saved(g);
    // The height of 210 is less than the panel's 230, which keeps the scrolled text inside the
    // frame's edges.
    info->setStyle(lines, kLine, kDetailsX - 5, kDetailsY, kPanelWidth, 210, true, 1);
    info->setClip(g);
    int top = kDetailsY;
    for (const auto& quest : quests) {
        paintQuest(g, *quest, received, top);
        // The 16-line quest reckoned above takes 20 lines with the extra ones, so the next starts
        // 240 lower. Its silver amount is painted at 195, beyond the 192 that 16 lines alone would
        // cover.
        top += (detailLines(*quest, received) + kExtraLines) * kLine;
    }
}
