#pragma once

#include "windows/chat/FatherChat.h"

class Char;

// What can be done with another player: the one who has the focus when the pop-up is made.
class GuiContact : public FatherChat {
public:
    // `centreX` is the middle of the pop-up.
    GuiContact(int centreX, int top);

    void SetPosClose(const Ref<Command>& cmd) const;
    void Update() override;
    void UpdateKey() override;
    void Paintt(mGraphics& g);

    const int xM, x, y;

private:
    void run(int option) const;
    void paintOptions(mGraphics& g);

    Ref<Char> player;
};
