#pragma once

#include "app/tScreen.h"
#include "ui/IActionListener.h"
#include "windows/common/FocusPulse.h"
#include "windows/shop/ShopTables.h"

class Scroll;
class TField;
class mBitmap;

class ShopMain : public tScreen, public IActionListener, public ShopTables {
public:
    // One for all shop windows, so that offset and selection outlive a close.
    static inline Ref<Scroll> scrMain;

    // Only the top is taken from the position.
    ShopMain(int x, int y);

    // What the icon bar does on opening. Asks for the list when that has not arrived.
    void selectFirstTab();
    void SetPosClose(const Ref<Command>& cmd) const;
    void update() override;
    void updateKey() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;

    int x = 0, y = 0;
    Array<Ref<Command>> cmdShop;
    Ref<Command> cmdMua;

private:
    static Ref<Item> selectedItem();
    static bool isCurrent(const Command& tab);
    static void showMenu(int idmenu);
    void askToBuy();
    void paintPurse(mGraphics& g) const;
    void paintGoods(mGraphics& g, const Array<Ref<Item>>& goods) const;

    int xsub = 0;
    Ref<TField> tfsl;
    FocusPulse pulse;
    Ref<mBitmap> imgCoins1, imgCoins2;
    Array<Ref<mBitmap>> arrayBGShop;
};
