/*
 * Declares the bag tab, where one selection index drives buttons, questions and painting.
 */
#pragma once

#include "windows/character/MainTabNew.h"
#include "windows/common/FocusPulse.h"

class Item;

class TabBag : public MainTabNew {
public:
    static constexpr int numW = 5, numH = 6;

    explicit TabBag(std::string name);

    void updatePointer() override;
    void updateKey() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;

    /* Index into the bag's array, or -1 for no selection; useSelected() and confirm() reset it. */
    int idSelect = -1;
    Ref<Command> cmdSelect, cmdSale, cmdXoaItem;

private:
    Ref<Item> selectedItem() const;
    void selectAtPointer();
    void ask(const std::string& verb, int confirmAction);
    void confirm(int action, const Item& named);
    void useSelected();
    void paintMoney(mGraphics& g) const;
    void paintSelection(mGraphics& g);

    /* The item whose details were painted last; it can outlive its place in the bag. */
    Ref<Item> itemFocus;
    FocusPulse pulse;
    Ref<mBitmap> imgCoins1, imgCoins2;
};
