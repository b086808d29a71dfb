/*
 * Builds speech bubbles, moves them with their speaker and takes them down again. addChatPopup
 * wraps the text and registers the bubble; update then counts down the time and the rise, and
 * paint works from the position that update last copied.
 */
#include "windows/chat/ChatPopup.h"

#include "app/GameCanvas.h"
#include "graphics/Image.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "platform/Text.h"
#include "world/character/Char.h"
#include "world/effect/Effect2.h"

namespace {

constexpr int kShortText = 10, kShortWidth = 64, kRowHeight = 12;

const Ref<mBitmap>& tailPicture() {
    static const Ref<mBitmap> imgGoc = GameCanvas::loadImage("/GuiKovalt/imgGoc.png");
    return imgGoc;
}

// One corner picture serves all four corners, mirrored or rotated.
void paintBox(mGraphics& g, int left, int top, int right, int bottom) {
    g.setColor(0xFFFFFF);
    g.fillRect(left, top + 1, right - left, bottom - top - 1);
    g.setColor(0x000000);
    g.drawLine(left + 1, top, right - 1, top);
    g.drawLine(left, top + 2, left, bottom - 2);
    g.drawLine(left + 1, bottom, right - 1, bottom);
    g.drawLine(right + 1, top + 2, right + 1, bottom - 2);

    const auto& corner = loadImageInterface::imgGocChat;
    const int w = Image::getWidth(corner), h = Image::getHeight(corner);
    g.drawRegion(corner, 0, 0, w, h, mGraphics::TRANS_NONE, left - 1, top, 0);
    g.drawRegion(corner, 0, 0, w, h, mGraphics::TRANS_MIRROR, right + 1 - w, top, 0);
    g.drawRegion(corner, 0, 0, w, h, mGraphics::TRANS_ROT270, left - 1, bottom - h, 0);
    g.drawRegion(corner, 0, 0, w, h, mGraphics::TRANS_ROT180, right + 1 - w, bottom + 1 - h, 0);
}

}  // namespace

Ref<ChatPopup> ChatPopup::addChatPopup(const std::string& chat, int howLong, const Ref<Char>& speaker) {
    auto bubble = makeRef<ChatPopup>();
    // The width must be settled before the text is split, because lines wrap at 10 less than it:
    // 54 for short texts, 90 otherwise.
    if (Text::length(chat) < kShortText) bubble->sayWidth = kShortWidth;
    bubble->says = mFont::tahoma_7_red->splitFontArray(chat, bubble->sayWidth - 10);
    bubble->delay = howLong;
    bubble->c = speaker;
    bubble->cx = speaker->cx;
    bubble->cy = speaker->cy;
    // This also retires the speaker's previous bubble, which finds itself replaced at its next
    // update.
    speaker->chatPopup = bubble;
    show(bubble);
    return bubble;
}

void ChatPopup::update() {
    const Ref<Char> speaker = c;
    if (speaker) {
        cx = speaker->cx;
        cy = speaker->cy;
        ch = speaker->ch + 10;
    }
    if (delay > 0) --delay;
    if (sayRun > 1) --sayRun;
    // With howLong 3 the bubble goes at its third update. A speaker that no longer exists ends it
    // as well.
    if (delay > 0 && speaker && speaker->chatPopup == this) return;
    // This reference keeps the bubble alive while the lists let go of it.
    const Ref<Effect2> self = this;
    vEffect2Outside.removeElement(self);
    vEffect2.removeElement(self);
}

void ChatPopup::paint(mGraphics& g) {
    // The box hangs upwards from its bottom edge, with one row more than the text has: two lines
    // make it 12 * 3 = 36 high. sayRun shrinks from 7 to 1, which lifts the whole box by 6.
    const int left = cx - sayWidth / 2, bottom = cy + sayRun - ch - 13;
    const int top = bottom - kRowHeight * (says.size() + 1);
    paintBox(g, left, top, left + sayWidth, bottom);
    g.drawImage(tailPicture(), cx - sayWidth / 4, bottom - 3 + Image::getHeight(tailPicture()) / 2);
    for (int i = 0; i < says.size(); ++i) {
        mFont::tahoma_7->drawString(g, says[i], cx, top + 6 + i * kRowHeight, mFont::CENTER);
    }
}
