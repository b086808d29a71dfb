#include "Terrain.h"
#include "game/hud/GuiMain.h"
#include "platform/Clock.h"
#include "world/effect/ServerEffect.h"
#include "world/item/Item.h"
#include "world/item/ItemMap.h"
#include "world/item/ItemTemplates.h"
#include "world/item/ItemThucAn.h"

class ItemTest : public Terrain {
protected:
    static constexpr std::int16_t kKnown = 1, kUnknown = 2;
    static constexpr int kIcon = 7;

    void SetUp() override {
        Terrain::SetUp();
        addTemplate(kKnown);
    }
    static void addTemplate(std::int16_t id) {
        ItemTemplates::add(makeRef<ItemTemplate>(id, Item::TYPE_AO, 0, "ÁO Đỏ", "", 1, kIcon, 0, false));
    }
    static Ref<ItemMap> drop(int x, int y, std::int16_t kind = kKnown) {
        GameScr::vItemMap.addElement(makeRef<ItemMap>(1, kind, x, y));
        return GameScr::vItemMap.lastElement();
    }
};

TEST_F(ItemTest, AKindIsWornInItsFirstSlot) {
    for (const auto& [kind, slot] : {Spot(19, 0), Spot(0, 5), Spot(11, 5), Spot(16, 6), Spot(24, 12), Spot(20, -1)}) {
        EXPECT_EQ(Item::getPosWearingItem(kind), slot) << kind;
    }
}

TEST_F(ItemTest, ShopOptionsShowTheirRange) {
    ItemOption option;
    option.param = 12;
    EXPECT_EQ(option.getOptionShopString(), "");
    const std::pair<int, const char*> cases[] = {{16, "+12 (10-12)"},  {19, "+12 (3-12)"}, {20, "+12 (8-12)"},
                                                 {26, "+12 (-37-12)"}, {27, "+12"},        {-1, "+12"}};
    for (const auto& [id, text] : cases) {
        option.optionTemplate = makeRef<ItemOptionTemplate>(ItemOptionTemplate{id, "+#", 0});
        EXPECT_EQ(option.getOptionShopString(), text);
    }
}

TEST_F(ItemTest, ABuffCountsDownInOneUnitFindsItsIconAndRunsOut) {
    const auto buff = makeRef<ItemThucAn>(1, 0, kUnknown, 7200, 0);
    GuiMain::vecItemOther.addElement(buff);
    addTemplate(kUnknown);
    int left = 7200;
    const std::pair<int, const char*> cases[] = {{7200, "02h"}, {3600, "60'"}, {61, "01'"}, {60, "60s"}, {5, "05s"}};
    for (const auto& [seconds, text] : cases) {
        Clock::advance(1000 * (std::exchange(left, seconds) - seconds));
        buff->update();
        EXPECT_EQ(buff->sday, text);
    }
    EXPECT_EQ(buff->idIcon, kIcon);
    Clock::advance(5000);
    buff->update();
    EXPECT_TRUE(GuiMain::vecItemOther.empty());
}

TEST_F(ItemTest, ADropSettlesOnTheGroundOrStaysWithoutAnyAndSparkles) {
    setEffect(ServerEffect::kItemSparkle, 5);
    const Ref<ItemMap> above = drop(100, 60), below = drop(100, kFloor + 60);
    EXPECT_EQ(stepUntil([] { return !Effect2::vEffect2.empty(); }), 25);
    EXPECT_EQ(above->y, kFloor + 12);
    EXPECT_EQ(below->y, kFloor + 60);
    above->paint(blank());
    EXPECT_EQ(findImage(kIcon), Spot(98, kFloor + 5 - kSquare));
}

TEST_F(ItemTest, APickedItemFliesToThePickerAndOnlyTheOwnOneIsAnnounced) {
    const struct {
        bool own;
        std::int16_t kind;
        const char* notice;
    } cases[] = {{false, kKnown, ""}, {true, kUnknown, ""}, {true, kKnown, "Đã nhặt được áo đỏ"}};
    for (const auto& c : cases) {
        const Ref<ItemMap> item = drop(100, 100, c.kind);
        item->isMe = c.own;
        item->setPoint(103, 59);
        step();
        EXPECT_EQ(Spot(item->x, item->y), Spot(103, 89));
        item->paint(blank());
        EXPECT_EQ(stepUntil([] { return GameScr::vItemMap.empty(); }), 4);
        EXPECT_EQ(GameCanvas::thongbao, c.notice);
    }
}
