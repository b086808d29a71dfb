#pragma once

#include "windows/character/MainTabNew.h"
#include "windows/common/FocusPulse.h"

class Item;

// The equipment tab: the own figure, experience, combat power and the worn items.
class TabMySeftNew : public MainTabNew {
public:
    static constexpr int xBGHuman = xTab + 16, yBGHuman = yTab + 15, widthBGChar = 130, heightBGChar = 100;

    explicit TabMySeftNew(std::string name);

    void updatePointer() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;

    // The top edge of the worn cells.
    int yCells() const;
    // How many rows of a tube `tubeHeight` high are filled.
    static int tubeFill(std::int64_t experience, std::int64_t needed, int tubeHeight);

    int idSelect = GameCanvas::isTouch ? -1 : 0;
    Ref<Command> cmdGo;

private:
    void loadPictures();
    void selectAtPointer();
    bool canTakeOff() const;
    void paintBackdrop(mGraphics& g) const;
    void paintExperience(mGraphics& g) const;
    void paintPower(mGraphics& g) const;
    void paintWornItems(mGraphics& g);

    Ref<Item> itemFocus;
    FocusPulse pulse;
    Array<Ref<mBitmap>> arrayBGHuman;
    Ref<mBitmap> imgChien_luc, imgExp_tube, imgExp, imgLevel;
};
