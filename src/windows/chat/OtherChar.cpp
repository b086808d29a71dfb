/*
 * Scrolls and paints a private conversation through one shared scroller. Each update measures the
 * lines, derives a row count for Paint and aims the scroller with the panel height that the last
 * Paint stored.
 */
#include "windows/chat/OtherChar.h"

#include "game/GameScr.h"
#include "graphics/mGraphics.h"
#include "ui/Scroll.h"
#include "windows/chat/NodeChat.h"

namespace {

// Only one conversation shows at a time.
Scroll& scrMain() {
    static Scroll scroll;
    return scroll;
}

}  // namespace

void OtherChar::update() {
    const int total = NodeChat::listHeight(listChat);
    nItemChat = total / NodeChat::HSTRING + 1;
    scrMain().cmtoY = total - hChat;
    scrMain().updateKey();
    scrMain().updatecm();
}

void OtherChar::Paint(mGraphics& g, int xTab, int yTab, int wND, int hND) {
    const mGraphics::Saved saved(g);
    GameScr::resetTranslate(g);
    hChat = hND;
    scrMain().setStyle(nItemChat, NodeChat::HSTRING, xTab, yTab, wND - 3, hND, true, 1);
    scrMain().setClip(g);
    NodeChat::paintList(g, listChat, xTab + 12, yTab + 6, false);
}
