#pragma once

#include <string>
#include <tuple>

#include "app/tScreen.h"
#include "core/Array.h"
#include "platform/Rect.h"
#include "ui/IActionListener.h"
#include "windows/common/FocusPulse.h"

class Item;
class Scroll;
class mBitmap;

// The two offers above, the own bag below. Offers and locks change only when the server says so.
class TradeGui : public tScreen, public IActionListener {
public:
    static constexpr int MAX_PAGE_INVETORY = 3;
    // The yes of the server's final question; it belongs to the newest window.
    static inline Ref<Command> cmdTradeEnd;

    // Only the top is taken from the position.
    TradeGui(int x, int y);

    void SetPosClose(const Ref<Command>& cmd) const;
    void updateKey() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;

    Rect lockArea() const;

    int popupX = 0, popupY = 0;
    int currentPage = 1;
    // The own offer is locked; the partner's is.
    bool block1 = false, block2 = false;
    // The selected cell of the bag page, of the own offer and of the partner's.
    int indexSelect = -1, indexSelect1 = -1, indexSelect2 = -1;
    Ref<Command> cmdTrade, cmdUpItem, cmdLeftArrow, cmdRightArrow;

private:
    static constexpr int widthInvent = 345, heightInvent = 232, indexSize = 30;
    static constexpr int kOfferColumns = 4, kRows = 2, kPageSize = 16;
    // From the window's top left.
    static constexpr int kOwnOfferX = 20, kPartnerOfferX = 213, kOfferY = 65, kBagX = 20, kBagY = 152;

    int bagColumns() const { return currentPage == MAX_PAGE_INVETORY ? 4 : 8; }
    int bagSlot(int cell) const { return (currentPage - 1) * kPageSize + cell; }
    void updateBagSelection();
    void updateOfferSelection(int offerX, const Array<Ref<Item>>& offer, int& selection);
    void moveSelectedItem() const;
    void turnPage(int step);
    void requestCompletion() const;
    void paintOffer(mGraphics& g, int offerX, const std::string& owner, bool locked,
                    const Array<Ref<Item>>& offer) const;
    void paintOffers(mGraphics& g) const;
    void paintBag(mGraphics& g) const;
    void paintControls(mGraphics& g) const;

    Ref<Scroll> scrMain;
    // The three selections when the last press on the bag began.
    std::tuple<int, int, int> beforePress{-1, -1, -1};
    FocusPulse pulse;
    Ref<mBitmap> imgLine, imgLocked, imgUnlocked, imgName;
};
