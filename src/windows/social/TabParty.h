#pragma once

#include "app/tScreen.h"
#include "core/mVector.h"
#include "ui/IActionListener.h"

class Scroll;

class TabParty : public tScreen, public IActionListener {
public:
    static inline Ref<Scroll> scrMain;

    // `centreX` is the middle of the window; its top follows from the canvas.
    TabParty(int centreX, int y);

    void SetPosClose(const Ref<Command>& cmd) const;
    void update() override;
    void updateKey() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;

    const int popupX;
    int indexRow = -1;
    // Made when a row is first picked with the pointer.
    Ref<Command> kich, giaitan, roi;

private:
    void moveHighlight();
    void setPartyCommand();
    mVector<Ref<Command>> offeredButtons() const;
    void kickSelected() const;
    void paintMembers(mGraphics& g) const;
};
