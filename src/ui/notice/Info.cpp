/*
 * Passes new lines to one shared queue, lets it advance on each update and draws its current line
 * in a strip at the top.
 */
#include "ui/notice/Info.h"

#include "app/GameCanvas.h"
#include "ui/Paint.h"

void Info::addInfo(const std::string& text, int speed, const Ref<mFont>& font) {
    if (queue.makeRoomFor(text)) queue.infoWaitToShow.addElement(makeRef<InfoItem>(text, font, speed));
}

void Info::update() {
    if (GameCanvas::isTouch) hI = isEmpty() ? 0 : 20;
    queue.update();
}

void Info::paint(mGraphics& g) {
    if (!queue.info) return;
    g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
    if (GameCanvas::isTouch) {
        g.setColor(0x000000);
        g.fillRect(0, 0, GameCanvas::w, hI);
    } else {
        Paint::paintFrame(-6, -4, GameCanvas::w + 10, hI + 8, g);
    }
    // The text starts at y = 5, so the clip reaches 5 pixels past the strip.
    g.setClip(0, 0, GameCanvas::w, hI + 5);
    queue.info->f->drawString(g, queue.info->s, queue.x, 5, mFont::LEFT);
}
