#pragma once

#include "windows/common/FocusPulse.h"
#include "windows/screens/OverlayScreen.h"

class Scroll;

// A box over the world with a scrolling grid of choices.
class CellGridScreen : public OverlayScreen {
public:
    static constexpr int kColumns = 5, minKhu = 15;

    void update() override;
    void updateKey() override;

    Ref<Scroll> srclist;

protected:
    explicit CellGridScreen(bool dimsWorld);

    void paintContent(mGraphics& g) override;
    // Gives the scroller the grid of the choices there are now.
    void layOutGrid() const;

    virtual int choiceCount() const = 0;
    // (x, y) is the top left of the cell.
    virtual void paintChoice(mGraphics& g, int index, int x, int y) const = 0;
    virtual bool showsFocus(int /*index*/) const { return true; }
    // Runs on every pointer release while a choice is selected.
    virtual void releaseOn(int index) = 0;

private:
    bool hasSelection() const;
    int rowCount() const;

    FocusPulse pulse;
};
