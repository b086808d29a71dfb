/*
 * Checks what item messages leave behind in the client: templates, worn outfits, the bag, items on
 * the ground and the shop's tables. The item templates are received before each test, because
 * later messages name items by template id. Some messages are faulty on purpose, to see how much
 * of what came before the fault is kept.
 */
#include "net/Controller.h"
#include "net/IncomingFixture.h"
#include "net/effects/ItemEffects.h"
#include "windows/shop/ShopTables.h"
#include "world/item/Item.h"
#include "world/item/ItemMap.h"
#include "world/item/ItemTemplate.h"
#include "world/item/ItemTemplates.h"

using testing::ElementsAre;

namespace {

class IncomingItems : public IncomingFixture {
protected:
    void SetUp() override {
        IncomingFixture::SetUp();
        receiveItemTemplates();
    }

    static void wear(int id, std::vector<int> templates) {
        // The message announces 13 slots, so the list is filled up with -1 for no item.
        templates.resize(13, -1);
        Payload payload = {0, i16(id), 13};
        for (const int entry : templates) payload = {payload, i16(entry)};
        receive(Cmd::ITEM, payload);
    }

    static void drop(int source, int sourceId, int itemId, const Payload& rest = {}) {
        receive(Cmd::DROP_ITEM, {4, source, i16(sourceId), i16(itemId), i16(kPotion), rest});
    }
};

TEST_F(IncomingItems, TemplatesKeepEveryField) {
    const Ref<ItemTemplate> t = ItemTemplates::get(kCoat);
    EXPECT_EQ((std::vector<std::int64_t>{t->gender, t->level, t->iconID, t->isUpToUp, t->gia, t->clazz, t->quocgia}),
              (std::vector<std::int64_t>{2, 5, 20, 1, 900, 1, 4}));
    EXPECT_THAT(t->despaint, ElementsAre("A thing"));
}

TEST_F(IncomingItems, AWornItemTakesItsSlotAsItsIdAndDressesTheWearer) {
    wear(kOwn, {kCoat, -1, kHat});
    const int slot = Item::getPosWearingItem(Item::TYPE_AO);
    const Ref<Item> coat = own->arrItemBody[slot];
    EXPECT_EQ(std::tuple(coat->itemId, coat->indexUI, coat->typeUI, coat->isLock),
              std::tuple(slot, slot, Item::UI_BODY, true));
    // The coat alone would give head 42; the hat's part 12 takes its place, while body 43 and leg
    // 44 stay.
    EXPECT_EQ(std::tuple(own->head, own->body, own->leg), std::tuple(12, 43, 44));
}

TEST_F(IncomingItems, AStrangerIsAddedOnceAndWearsWhatCameBeforeAFault) {
    // There is no template 99, so reading stops there: the coat is on and the hat is not, which
    // leaves head 42.
    wear(kAbsent, {kCoat, 99, kHat});
    EXPECT_EQ(takeFailures().size(), 1U);
    EXPECT_EQ(GameScr::findCharInMap(kAbsent)->head, 42);
    wear(kAbsent, {kHat});
    EXPECT_EQ(GameScr::vCharInMap.size(), 3);
}

TEST_F(IncomingItems, TheEntryOutfitIsTemplateZeroIfThereIsOne) {
    Controller::TestNewChar(own);
    EXPECT_THAT(own->arrItemBody, testing::Each(nullptr));

    ItemTemplates::add(makeRef<ItemTemplate>(0, Item::TYPE_NON, 0, "Hat", "", 1, 24, 15, false));
    Controller::TestNewChar(own);
    EXPECT_EQ(own->head, 15);
}

TEST_F(IncomingItems, TheBagReadsPotionsLongerAndEndsAtAnUnknownTemplate) {
    // Each entry is a byte, an item id and a template id, and a potion adds its quantity and
    // value. Entry 1 has template -1 and stays empty; entry 3 names the unknown 99 and causes the
    // failure, after slots 0 and 2 are filled.
    receiveFaulty(Cmd::GET_ITEM_INVENTORY, {3, i64(5), i64(6), 4, 0, i16(10), i16(kPotion), i16(3), i16(40), 0, i16(0),
                                            i16(-1), 0, i16(12), i16(kSword), 0, i16(13), i16(99)});
    EXPECT_EQ(std::tuple(own->luong, own->xu), std::tuple(5, 6));
    EXPECT_EQ(std::tuple(own->arrItemBag[0]->quantity, own->arrItemBag[0]->value), std::tuple(3, 40));
    EXPECT_EQ(std::tuple(own->arrItemBag[2]->itemId, own->arrItemBag[2]->indexUI), std::tuple(12, 2));
    EXPECT_FALSE(own->arrItemBag[1] || own->arrItemBag[3]);

    // This one starts with 0 instead of 3 and lists no items: the money changes, the four slots
    // stay.
    receive(Cmd::GET_ITEM_INVENTORY, {0, i64(7), i64(8), 0});
    EXPECT_EQ(std::tuple(own->xu, own->arrItemBag.size()), std::tuple(8, 4));
}

TEST_F(IncomingItems, ADropLiesAtItsSource) {
    // Source 1 is a monster and 0 a player. The unknown monster's item lies at the 50, 60 sent
    // with it; the unknown player's comes without a position and is left out.
    drop(1, kMob, 1);
    drop(1, kMob + 1, 2, {i16(50), i16(60)});
    drop(0, kOther, 3);
    drop(0, kAbsent, 4);
    std::vector<std::vector<int>> items;
    for (const Ref<ItemMap> item : GameScr::vItemMap) items.push_back({item->itemMapID, item->x, item->y, item->type});
    EXPECT_EQ(items, (std::vector<std::vector<int>>{{1, 250, 408, 4}, {2, 50, 60, 4}, {3, 300, 408, 4}}));
}

TEST_F(IncomingItems, EndlessDropsPushTheOldestOut) {
    // One more than fits: ids run from 0 to kMaxGroundItems, so id 0 has to go and id 1 is then
    // the oldest.
    for (int id = 0; id <= ItemEffects::kMaxGroundItems; ++id) drop(1, kMob, id);
    EXPECT_EQ(GameScr::vItemMap.elementAt(0)->itemMapID, 1);
    EXPECT_EQ(GameScr::vNhatItemMap.size(), ItemEffects::kMaxGroundItems);
}

TEST_F(IncomingItems, RemovalTakesOneItemAndAPickUpAllOfThatId) {
    for (int i = 0; i < 3; ++i) drop(1, kMob, 5);
    receive(Cmd::PICK_REMOVE_ITEM, {-1, i16(5)});
    ASSERT_EQ(GameScr::vItemMap.size(), 2);

    own->itemFocus = GameScr::vItemMap.elementAt(0);
    // The picker is not in the map, so the items stay where they are, but own loses the focus all
    // the same.
    receive(Cmd::PICK_REMOVE_ITEM, {3, i16(5), i16(kAbsent)});
    EXPECT_FALSE(own->itemFocus);
    EXPECT_EQ(GameScr::vItemMap.elementAt(0)->status, ItemMap::kLying);

    receive(Cmd::PICK_REMOVE_ITEM, {3, i16(5), i16(kOwn)});
    for (const Ref<ItemMap> item : GameScr::vItemMap) EXPECT_TRUE(item->isMe && item->status == ItemMap::kFlying);
}

TEST_F(IncomingItems, TheShopGetsItsTabsAndOnlyWholeLists) {
    receive(Cmd::CMD_DYNAMIC_MENU, {2, 0, "Arms", "Sharp", 1, "Herbs", "Green"});
    EXPECT_THAT(ShopTables::nameMenu, ElementsAre("Arms", "Herbs"));
    EXPECT_THAT(ShopTables::dis, ElementsAre("Sharp", "Green"));

    // Two goods are announced and one follows; the half-read list is not stored.
    receiveFaulty(Cmd::REQUEST_SHOP, {0, i16(2), i16(kSword)});
    EXPECT_FALSE(ShopTables::itemshop.get(0));
    receive(Cmd::REQUEST_SHOP, {1, i16(2), i16(kSword), i16(kPotion)});
    EXPECT_EQ(ShopTables::itemshop.get(1)->at(1)->template_->id, kPotion);

    receive(Cmd::REQUEST_SHOP, {7, i16(1), i16(kSword)});
    EXPECT_FALSE(ShopTables::itemshop.get(7));
    EXPECT_EQ(ShopTables::indexidmenu, 1) << "goods of an unknown menu leave the shown one alone";
}

}  // namespace
