/*
 * Moves a banner from right to left through the middle strip: it enters, holds, then leaves and
 * takes itself off the list. The constructors measure what is shown, since that width sets both
 * the starting point and the end of the run.
 */
#include "ui/notice/InfoServer.h"

#include <utility>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "graphics/mFont.h"
#include "windows/chat/NodeChat.h"

namespace {

// The strip covers the middle half of the canvas.
constexpr int kLeft = GameCanvas::w / 4, kWidth = GameCanvas::w / 2;
constexpr int kPadding = 4, kHeight = 20;
constexpr int kEnterSpeed = 10, kReadingSpeed = 2;

}  // namespace

InfoServer::InfoServer(std::string notice) : text(std::move(notice)) {
    startRightOf(text);
}

InfoServer::InfoServer(std::string notice, int top) : InfoServer(std::move(notice)) {
    hpaint = top;
    isThongBaoDuoi = true;
}

InfoServer::InfoServer(const Ref<NodeChat>& record) : node(record) {
    startRightOf(record->textdai);
}

void InfoServer::startRightOf(const std::string& shown) {
    wString = mFont::tahoma_7_white->getWidth(shown);
    x = kLeft + kWidth + wString / 2;
}

void InfoServer::enqueue(const Ref<InfoServer>& banner) {
    constexpr int kMaxWaiting = 100;
    if (GameScr::listInfoServer.size() < kMaxWaiting) GameScr::listInfoServer.addElement(banner);
}

void InfoServer::update() {
    if (x <= kLeft - wString || isStop) {
        // Nothing may follow this call, as the list can hold the last reference to the banner.
        GameScr::listInfoServer.removeElement(this);
    } else if (x > kLeft) {
        x -= kEnterSpeed;
    } else if (--tgdung >= 0) {
        // Undoes the overshoot of the last entering step, up to 9 pixels.
        x = kLeft;
    } else {
        // A short text speeds up: tgdung -2 moves it by -1, -10 by -5. One that fills the strip
        // scrolls steadily.
        x += wString < kWidth ? tgdung / 2 : -kReadingSpeed;
    }
}

void InfoServer::paint(mGraphics& g) const {
    if (type == CHATSERVER) {
        g.setColor(0x000000, 60);
        g.setClip(kLeft - kPadding, hpaint, kWidth + 2 * kPadding, kHeight);
        g.fillRect(kLeft - kPadding, hpaint, kWidth + 2 * kPadding, kHeight, true);
        g.disableBlending();
        if (node) {
            node->paint(g, x, hpaint + 3, true, true);
        } else {
            mFont::tahoma_7_white->drawString(g, text, x, hpaint + 3, mFont::LEFT);
        }
    }
    GameCanvas::resetTrans(g);
}
