/*
 * Builds item templates, worn items and ground items from decoded records and puts them where the
 * game looks for them. Templates have to be added first, because wear finds them by id in
 * ItemTemplates. Ground items go through putOnGround into two lists of GameScr, and are matched by
 * itemMapID afterwards.
 */
#include "net/effects/ItemEffects.h"

#include "game/GameScr.h"
#include "graphics/mFont.h"
#include "world/character/Char.h"
#include "world/item/Item.h"
#include "world/item/ItemMap.h"
#include "world/item/ItemTemplate.h"
#include "world/item/ItemTemplates.h"
#include "world/monster/Mob.h"

namespace {

constexpr int kDescriptionWidth = 140;

void putOn(Char& character, const Ref<ItemTemplate>& worn) {
    // The slot follows from the type of the item, not from its place in the report. The array must
    // already reach that far; wear sizes it before the first call.
    const int slot = Item::getPosWearingItem(worn->type);
    const auto item = makeRef<Item>();
    item->template_ = worn;
    // The request to take an item off names it by its id.
    item->itemId = item->indexUI = slot;
    item->typeUI = Item::UI_BODY;
    item->isLock = true;
    character.arrItemBody[slot] = item;

    // A TYPE_AO item sets body, leg and head, a TYPE_NON item the head alone. With both worn, the
    // one put on later decides the head.
    if (worn->type == Item::TYPE_AO) {
        character.body = worn->part;
        character.leg = worn->partquan;
        character.head = worn->partdau;
    } else if (worn->type == Item::TYPE_NON) {
        character.head = worn->part;
    }
}

}  // namespace

void ItemEffects::addTemplate(const TemplateRecord& record) {
    const auto made =
        makeRef<ItemTemplate>(record.id, record.type, record.gender, record.name, record.description, record.level,
                              record.iconID, record.part, record.partquan, record.partdau, record.isUpToUp);
    made->gia = record.gia;
    made->clazz = record.clazz;
    made->quocgia = record.quocgia;
    made->despaint = mFont::tahoma_7_white->splitFontArray(record.description, kDescriptionWidth);
    ItemTemplates::add(made);
}

void ItemEffects::wear(const Ref<Char>& character, int slotCount,
                       const std::function<std::int16_t(int entry)>& templateIdAt) {
    // A new array empties the slots first, so an item that the report no longer names does not
    // stay worn.
    character->arrItemBody = Array<Ref<Item>>(slotCount);
    for (int entry = 0; entry < slotCount; ++entry) {
        // Asked for empty entries too, so a callback that reads from a stream stays in step.
        const int id = templateIdAt(entry);
        if (id != kNoTemplate) putOn(*character, ItemTemplates::get(id));
    }
}

void ItemEffects::putOnGround(const Ref<ItemMap>& item) {
    for (mVector<Ref<ItemMap>>* list : {&GameScr::vItemMap, &GameScr::vNhatItemMap}) {
        // Tested per list, as their sizes may differ. At 1000 items the one at index 0 leaves
        // before the new one enters, which keeps the size at 1000.
        if (list->size() >= kMaxGroundItems) list->removeElementAt(0);
        list->addElement(item);
    }
}

void ItemEffects::dropAt(const Drop& drop, int x, int y) {
    const auto item = makeRef<ItemMap>(drop.itemMapID, drop.templateId, x, y);
    item->type = drop.type;
    putOnGround(item);
}

void ItemEffects::dropFromMonster(const Drop& drop, int mobId,
                                  const std::function<std::pair<int, int>()>& readPosition) {
    const Ref<Mob> mob = GameScr::findMobInMap(static_cast<std::int16_t>(mobId));
    // Uses yFirst, not the current y: a monster with x 200 and yFirst 300 drops its item at 200,
    // 310.
    const auto [x, y] = mob ? std::pair(mob->x, mob->yFirst + 10) : readPosition();
    dropAt(drop, x, y);
}

void ItemEffects::releaseFocus(int itemMapID) {
    const Ref<Char> own = Char::myChar();
    if (own->itemFocus && own->itemFocus->itemMapID == itemMapID) own->itemFocus = nullptr;
}

void ItemEffects::flyToPicker(int itemMapID, int pickerId) {
    const Ref<Char> picker = GameScr::findCharInMap(static_cast<std::int16_t>(pickerId));
    if (!picker) return;
    // Nothing leaves the list here: the item is given the picker's position, and isMe if the
    // picker is the own character.
    for (const Ref<ItemMap> item : GameScr::vItemMap) {
        if (item->itemMapID != itemMapID) continue;
        item->setPoint(picker->cx, picker->cy);
        if (picker->charID == Char::myChar()->charID) item->isMe = true;
    }
}
