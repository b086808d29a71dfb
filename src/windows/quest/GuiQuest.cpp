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
constexpr int kPanelX = GameCanvas::hw - 185, kX = kPanelX + kPanelWidth + 10, kY = GameCanvas::hh - 115;
constexpr int kTabX = kX + 165, kTabY = kY + 40;
constexpr int kDetailsX = kPanelX + 15, kDetailsY = kY + 5;
constexpr int kMainTab = 0, kTabCount = 3;
constexpr int kLine = 12;
// As many as fit in an entry, one under the other.
constexpr int kNamesPerEntry = 3;

int entryTop(int entry) {
    return kY + (entry == GuiQuest::kOffered ? 70 : 165);
}

const std::string& tabName(int tab) {
    return tab == kMainTab ? TextLanguage::m_txt_chinh
           : tab == 1      ? TextLanguage::m_txt_phu
                           : TextLanguage::m_txt_pho_ban;
}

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

// Gives the y below it; an amount of nothing takes no room.
int paintAmount(mGraphics& g, int coin, int amount, int y) {
    if (amount <= 0) return y;
    g.drawImage(loadImageInterface::coins[coin], kDetailsX + 15, y);
    mFont::tahoma_7_white->drawString(g, std::to_string(amount), kDetailsX + 40, y + 8, mFont::LEFT);
    return y + 20;
}

void paintQuest(mGraphics& g, const Quest& quest, bool received, int top) {
    constexpr int xHeading = kDetailsX + 30;
    WindowKit::paintHeading(g, TextLanguage::m_txt_nhiem_vu, xHeading, top + 10);
    mFont::tahoma_7b_yellow->drawString(g, quest.name, kDetailsX + 15, top + 20, mFont::LEFT);
    WindowKit::paintHeading(g, "Mổ tả", xHeading, top + 40);
    int y = paintLines(g, quest.strPaintDetailHelp, top + 50);
    if (received) {
        WindowKit::paintHeading(g, "Yêu cầu", xHeading, y + 10);
        y = paintLines(g, quest.strPaintShortDetail, y + 20);
    }
    WindowKit::paintHeading(g, "Thưởng", xHeading, y + 15);
    y = paintAmount(g, 1, quest.luong, y + 25);
    paintAmount(g, 0, quest.xu, y);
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
        if (selectTab != kMainTab || !GameCanvas::isPoint(kX + 40, entryTop(entry), 160, entryHeight)) continue;
        // The other entry's details may be shorter than the offset.
        if (std::exchange(indexselectNV, entry) != entry) info->clear();
        GameCanvas::isPointerClick = false;
    }
    for (int tab = 0; tab < kTabCount; ++tab) {
        const int top = kTabY + tab * WindowKit::tabPitch();
        if (!GameCanvas::isPoint(kTabX, top, WindowKit::tabWidth(), WindowKit::tabHeight())) continue;
        selectTab = tab;
        indexselectNV = kNoEntry;
        GameCanvas::isPointerClick = false;
    }
}

void GuiQuest::paint(mGraphics& g) {
    GameScr::resetTranslate(g);
    WindowKit::paintVeil(g);
    Paint::paintFrameKovalt(kX, kY, kWidth, kHeight, g);
    Paint::PaintBoxName(TextLanguage::m_txt_nhiem_vu + " " + Text::toLower(tabName(selectTab)), kX + 45, kY, 90, g);
    Paint::SubFrame(kPanelX, kY, kPanelWidth, kPanelHeight, g);

    const auto &offered = Quest::listUnReceiveQuest, &received = Quest::vecQuestDoing_Main;
    paintEntry(g, kOffered, TextLanguage::m_txt_moi, !offered.empty(), offered);
    Paint::PaintLine(kX + 5, kY + 125, 150, g);
    paintEntry(g, kReceived, TextLanguage::m_txt_da_nhan, !received.empty() || !Quest::vecQuestFinish.empty(),
               received);
    if (indexselectNV != kNoEntry) paintDetails(g, indexselectNV == kOffered ? offered : received);
    // Over the frame, which would hide the first letter of a long caption.
    for (int tab = 0; tab < kTabCount; ++tab) paintSideTab(g, tab);
}

void GuiQuest::paintSideTab(mGraphics& g, int index) const {
    const int top = kTabY + index * WindowKit::tabPitch();
    g.drawImage(index == selectTab ? loadImageInterface::btnTabFocus : loadImageInterface::btnTab, kTabX, top);
    mFont::tahoma_7b_white->drawString(g, tabName(index), kTabX + WindowKit::tabWidth() / 2,
                                       top + WindowKit::tabHeight() / 4, mFont::CENTER);
}

void GuiQuest::paintEntry(mGraphics& g, int entry, const std::string& heading, bool mayBlink,
                          const mVector<Ref<Quest>>& quests) const {
    constexpr int x = kX + 30, width = 130;
    const int top = entryTop(entry);
    WindowKit::paintHeading(g, heading, kX + kWidth / 2, top - 20);
    Paint::PaintBGListQuest(x, top, width, g);
    if (indexselectNV == entry && mayBlink && GameCanvas::gameTick / 10 % 2 == 0) {
        Paint::PaintBGListQuestFocus(x, top, width, g);
    }
    if (selectTab != kMainTab || quests.empty()) {
        mFont::tahoma_7b_yellow->drawString(g, TextLanguage::m_txt_khong_co_nhiem_vu, x, top + 5, mFont::LEFT);
        return;
    }
    const int names = entry == kOffered ? std::min(quests.size(), kNamesPerEntry) : 1;
    for (int i = 0; i < names; ++i) {
        mFont::tahoma_7b_yellow->drawString(g, quests.elementAt(i)->name, x, top + 5 + i * kLine, mFont::LEFT);
    }
}

// Several quests follow one another in the one scrolling panel.
void GuiQuest::paintDetails(mGraphics& g, const mVector<Ref<Quest>>& quests) const {
    // A quest is this much higher than its count of lines.
    constexpr int kExtraLines = 4;
    const bool received = indexselectNV == kReceived;
    int lines = 0;
    for (const auto& quest : quests) lines += detailLines(*quest, received) + kExtraLines;

    const mGraphics::Saved saved(g);
    info->setStyle(lines, kLine, kDetailsX - 5, kDetailsY, kPanelWidth, 210, true, 1);
    info->setClip(g);
    int top = kDetailsY;
    for (const auto& quest : quests) {
        paintQuest(g, *quest, received, top);
        top += (detailLines(*quest, received) + kExtraLines) * kLine;
    }
}
