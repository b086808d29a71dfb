#pragma once

#include "windows/chat/FatherChat.h"

// What can be done with another player: whoever has the focus at the time.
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
};
