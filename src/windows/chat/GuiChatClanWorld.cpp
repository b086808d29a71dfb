#include "windows/chat/GuiChatClanWorld.h"

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/MenuIcon.h"
#include "graphics/Image.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "ui/Command.h"
#include "ui/input/TField.h"
#include "windows/chat/FatherChat.h"
#include "windows/chat/GuiChatClan.h"
#include "windows/chat/GuiChatWorld.h"
#include "windows/common/WindowKit.h"

namespace {

constexpr int kTabWidth = 30, kTabHeight = 25, kTabPitch = kTabWidth + 5, kTabTop = GameCanvas::h - 50;
// A slide stops beyond these offsets.
constexpr int kOpenOffset = FatherChat::popw - 10, kShutOffset = -30;
constexpr int kFrameColumns = 19, kFrameRows = 21;

// How far right of the panel's home the open button stands.
int openButtonOffset() {
    return GuiChatClanWorld::xBtnMove + 35 - Image::getWidth(loadImageInterface::imgShortQuest);
}

void paintFrameRow(mGraphics& g, const Ref<mBitmap>& corner, const Ref<mBitmap>& tile, int x, int y) {
    const int w = Image::getWidth(corner);
    g.drawImage(corner, x, y);
    for (int i = 1; i < kFrameColumns - 1; ++i) g.drawImage(tile, x + i * Image::getWidth(tile), y);
    g.drawRegion(corner, 0, 0, w, Image::getHeight(corner), mGraphics::TRANS_MIRROR, x + (kFrameColumns - 1) * w, y, 0);
}

}  // namespace

GuiChatClanWorld::GuiChatClanWorld(int homeX, int homeY, Array<std::string> names)
    : x(homeX), y(homeY), listNameTab(std::move(names)) {
    xMove = 0;
    fatherChat.push_back(makeRef<GuiChatWorld>(x, y));
    fatherChat.push_back(makeRef<GuiChatClan>(x, y));
    const auto& arrow = loadImageInterface::imgShortQuest;
    bntOpen = WindowKit::makeButton("", this, kToggle, 0, y - Image::getHeight(arrow) / 2 + 90, arrow, arrow);
}

void GuiChatClanWorld::Update() {
    page()->Update();
    slide();
    // At rest too: a slide cut short by a second tap may leave the button off the screen.
    Move();
}

void GuiChatClanWorld::slide() {
    if (moveClose ? xMove <= kOpenOffset : xMove > kShutOffset) {
        xMove += v;
        v += moveClose ? 1 : -1;
        return;
    }
    v = 0;
    // At rest the open button touches the left edge.
    if (!moveClose) xMove = -x - openButtonOffset();
}

void GuiChatClanWorld::Move() {
    bntOpen->x = x + openButtonOffset() + xMove;
}

void GuiChatClanWorld::perform(int idAction, const std::any& p) {
    page()->perform(idAction, p);
    if (idAction == kToggle && !(moveClose && page()->iconChat)) setOpen(!moveClose);
}

void GuiChatClanWorld::shut() {
    // Unlike the open button, a window of the icon bar shuts the panel over an open picker, which the shut panel
    // would go on drawing without input.
    for (const Ref<FatherChat>& chatPage : fatherChat) {
        if (!chatPage->iconChat) continue;
        chatPage->iconChat = nullptr;
        GameScr::isPaintZone = false;
    }
    setOpen(false);
}

void GuiChatClanWorld::setOpen(bool open) {
    moveClose = open;
    WindowKit::iconBar()->indexpICon = open ? kToggle : MenuIcon::kNone;
    const auto& arrow = open ? loadImageInterface::imgShortQuest_Close : loadImageInterface::imgShortQuest;
    bntOpen->setPos(bntOpen->x, bntOpen->y, arrow, arrow);
    if (!open) dropFocus();
}

// A field left focused keeps its keyboard open while the panel is shut, and that takes every key of play.
void GuiChatClanWorld::dropFocus() {
    for (const Ref<FatherChat>& chatPage : fatherChat) {
        if (chatPage->tfChar && chatPage->tfChar->isFocus) chatPage->tfChar->setFocusWithKb(false);
    }
}

void GuiChatClanWorld::UpdateKey() {
    if (moveClose) page()->UpdateKey();
    WindowKit::performIfTapped(bntOpen);
}

void GuiChatClanWorld::KeyPress(int keyCode) {
    page()->KeyPress(keyCode);
}

void GuiChatClanWorld::updatePointer() {
    // Over an open picker, the tap on a tab only closes the picker.
    if (!GameCanvas::isPointerClick || page()->iconChat) return;
    for (int tab = 0; tab < fatherChat.size(); ++tab) {
        if (!GameCanvas::isPoint(x + tab * kTabPitch + xMove, kTabTop, kTabWidth, kTabHeight)) continue;
        selectTab = tab;
        GameCanvas::isPointerClick = false;
    }
}

void GuiChatClanWorld::Paint(mGraphics& g) {
    PaintFrameChat(g);
    for (int tab = 0; tab < listNameTab.size(); ++tab) {
        paintTab(g, tab, tab == selectTab ? loadImageInterface::imgChatButtonFocus : loadImageInterface::imgChatButton);
    }
    bntOpen->paint(g);
    page()->paintContentChatWorld(g);
    GameScr::resetTranslate(g);
}

Rect GuiChatClanWorld::frame() const {
    const auto& tile = loadImageInterface::imgChatRec;
    const int bottomRow = (kFrameRows - 1) * Image::getHeight(tile);
    return {x + xMove, y, kFrameColumns * Image::getWidth(tile),
            bottomRow + Image::getHeight(loadImageInterface::imgChatConner_1)};
}

void GuiChatClanWorld::PaintFrameChat(mGraphics& g) const {
    const auto& tile = loadImageInterface::imgChatRec;
    const int left = x + xMove, w = Image::getWidth(tile), h = Image::getHeight(tile);
    if (left + kFrameColumns * w <= 0) return;
    paintFrameRow(g, loadImageInterface::imgChatConner, tile, left, y);
    for (int row = 1; row < kFrameRows - 1; ++row) {
        for (int column = 0; column < kFrameColumns; ++column) g.drawImage(tile, left + column * w, y + row * h);
    }
    paintFrameRow(g, loadImageInterface::imgChatConner_1, loadImageInterface::imgChatRec_1, left,
                  y + (kFrameRows - 1) * h);
}

void GuiChatClanWorld::paintTab(mGraphics& g, int index, const Ref<mBitmap>& picture) const {
    const int left = x + xMove + index * kTabPitch;
    g.drawImage(picture, left, kTabTop);
    mFont::tahoma_7_white->drawString(g, listNameTab[index], left + 8, kTabTop + 2, mFont::LEFT);
}
