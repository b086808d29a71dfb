/*
 * Passes the player's messages to the queue and draws the box behind the current one. It draws
 * nothing without a message or under a dialog that has a centre command.
 */
#include "ui/dormant/InfoMe.h"

#include "app/GameCanvas.h"
#include "ui/Paint.h"
#include "ui/dialog/Dialog.h"

void InfoMe::addInfo(const std::string& text) {
    if (queue.makeRoomFor(text)) queue.infoWaitToShow.addElement(makeRef<InfoItem>(text));
}

void InfoMe::paint(mGraphics& g) {
    if (!queue.info || (GameCanvas::currentDialog && GameCanvas::currentDialog->center)) return;
    Rect box{queue.limLeft - 2, GameCanvas::h - 23, GameCanvas::w + 2, hI};
    if (GameCanvas::isTouch) {
        box = {80, GameCanvas::h - 64, GameCanvas::w - 160, hI + 8};
        // Keeps limLeft equal to the left edge of the clip set below, as it also is without touch.
        queue.limLeft = box.x + 2;
        Paint::paintFrame(box.x, box.y, box.w, box.h, g);
    } else {
        g.setColor(0x000000);
        g.fillRect(box.x, box.y, box.w, box.h);
    }
    g.setClip(box.x + 2, box.y, box.w - 4, box.h);
}
