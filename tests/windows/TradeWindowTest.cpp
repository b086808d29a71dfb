/*
 * Plays the trade window as a user would, by taps at pixel positions, and compares the bytes that
 * leave the client with the expected ones. Set-up gives the own character a partner and opens the
 * window from the icon bar. Taking the sent messages empties them, so a second check in a test
 * covers what went out since the first.
 */
#include "net/Contans.h"
#include "windows/WindowFixture.h"
#include "windows/trade/TradeGui.h"
#include "world/item/Item.h"

namespace {

class TradeWindow : public WindowFixture {
protected:
    static constexpr int kPartner = 5;

    void SetUp() override {
        WindowFixture::SetUp();
        me()->partnerTrade = addPlayer(kPartner, 700, "Mai");
        iconBar()->iconTrade->performAction();
        tick(20);
    }

    static Ref<TradeGui> window() { return iconBar()->trade; }

    // The bag grid has 8 cells of 30 pixels to a row: cell 9 is column 1 of row 1, at popupX + 65
    // and popupY + 197.
    void tapBag(int cell) { tap(window()->popupX + 35 + cell % 8 * 30, window()->popupY + 167 + cell / 8 * 30); }

    static Payloads sent() { return SentMessages::take(Cmd::TRADE); }
};

TEST_F(TradeWindow, MovesItemsInAndOutOfTheOffer) {
    addBagItem(25, kSword);
    tap(*window()->cmdUpItem);
    tap(*window()->cmdRightArrow);
    // Pages hold 16 cells, so cell 9 of page 2 is slot 25. The first press of cmdUpItem came with
    // nothing chosen and adds no message.
    tapBag(9);
    tap(*window()->cmdUpItem);
    EXPECT_EQ(sent(), Payloads{bytes({Contans::MOVE_ITEM_TRADE, 0, kPartner, 0, 0, kSword})});

    me()->ItemMyTrade[3] = addBagItem(0, kManaPotion);
    // The far right of the first row.
    tap(window()->popupX + 139, window()->popupY + 75);
    tap(*window()->cmdUpItem);
    EXPECT_EQ(sent(), Payloads{bytes({Contans::MOVE_ITEM_TRADE, 0, kPartner, 1, 0, kManaPotion})});
}

TEST_F(TradeWindow, PagesAndCellsStayWithinTheBag) {
    tap(*window()->cmdLeftArrow);
    EXPECT_EQ(window()->currentPage, 1);
    for (int i = 0; i < 4; ++i) tap(*window()->cmdRightArrow);
    EXPECT_EQ(window()->currentPage, 3);
    tapBag(0);
    EXPECT_EQ(window()->indexSelect, -1) << "slot 32 of a bag of 30";
}

TEST_F(TradeWindow, CompletesOnlyWhenBothOffersAreLocked) {
    tap(*window()->cmdTrade);
    EXPECT_THAT(dialogText(), testing::StartsWith("Bạn chưa khóa"));
    GameCanvas::endDlg();

    tap(window()->lockArea());
    // The flag is set by hand, in place of an answer to the lock request.
    window()->block1 = true;
    tap(*window()->cmdTrade);
    EXPECT_THAT(dialogText(), testing::StartsWith("Mai chưa khóa"));
    GameCanvas::endDlg();

    window()->block2 = true;
    tap(*window()->cmdTrade);
    TradeGui::cmdTradeEnd->performAction();
    EXPECT_EQ(sent(), (Payloads{bytes({Contans::LOCK_TRADE, 0, kPartner}), bytes({Contans::TRADE, 0, kPartner}),
                                bytes({Contans::END_TRADE, 0, kPartner})}));
}

TEST_F(TradeWindow, SendsNothingOnceThePartnerIsGone) {
    addBagItem(0, kSword);
    // With both locks set the trade command gets past the lock messages, so the silence comes from
    // the absent partner.
    window()->block1 = window()->block2 = true;
    me()->partnerTrade = nullptr;
    tapBag(0);
    tap(*window()->cmdUpItem);
    tap(*window()->cmdTrade);
    tap(window()->lockArea());
    tap(*iconBar()->cmdClose);
    EXPECT_EQ(sent(), Payloads{});
    expectBackInGame();
}

}  // namespace
