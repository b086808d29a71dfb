#pragma once

#include "core/Ref.h"
#include "ui/Command.h"

class mGraphics;

// A modal box. It is shown while it stands in GameCanvas::currentDialog, and gets every key then.
class Dialog : public virtual Object {
public:
    virtual void paint(mGraphics& g);
    virtual void keyPress(int keyCode);
    virtual void update();
    virtual void show() {}

    Ref<Command> left, center, right;
    // Set on each showing; a press belongs to the showing it began on.
    int showing = 0;

protected:
    // Puts the commands in a row at the bottom; the side offsets count from the middle of the canvas.
    void placeSoftKeys(int leftOffset = -160, int rightOffset = 88) const;
};
