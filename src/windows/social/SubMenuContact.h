#pragma once

#include "game/hud/MenuIcon.h"

// The strip above the contact icon, which leads to the friend list and the party window.
class SubMenuContact : public MenuIcon {
public:
    static constexpr int width2 = 72, height = 50;

    SubMenuContact(int left, int top);

    void SetPosClose(const Ref<Command>& cmd) override;
    void updateKey() override;
    void PaintIcon(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;

    Ref<Command> iconSubFriend, iconSubParty;
};
