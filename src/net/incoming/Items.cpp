/*
 * Keeps item templates, worn equipment, the bag and the items on the ground in step with the
 * server. The payload is read here, while ItemEffects carries out wearing, dropping and picking
 * up, in places through a callback that reads the next field when it is asked for. Templates have
 * to arrive before the bag, because the length of a bag entry depends on the type in its template.
 * Equipment for a character that is not yet on the map adds that character first.
 */
#include <utility>

#include "game/GameScr.h"
#include "net/Const.h"
#include "net/Controller.h"
#include "net/Message.h"
#include "net/effects/ItemEffects.h"
#include "net/incoming/Incoming.h"
#include "platform/Log.h"
#include "world/character/Char.h"
#include "world/item/Item.h"
#include "world/item/ItemMap.h"
#include "world/item/ItemTemplate.h"
#include "world/item/ItemTemplates.h"

namespace {

constexpr int kWornSlotCount = 13;
constexpr int kRemovedFromGround = -1;

ItemEffects::TemplateRecord readTemplate(myReader& in) {
    ItemEffects::TemplateRecord item;
    item.id = in.readShort();
    item.type = in.readByte();
    item.gender = in.readByte();
    item.name = in.readUTF();
    item.description = in.readUTF();
    item.level = in.readByte();
    item.iconID = in.readShort();
    item.isUpToUp = in.readbool();
    item.gia = in.readLong();
    item.clazz = in.readByte();
    item.quocgia = in.readByte();
    item.part = in.readShort();
    // Just this type has the two extra parts in the payload. Reading them for another type, or
    // skipping them here, would shift all templates that follow.
    if (item.type == Item::TYPE_AO) {
        item.partquan = in.readShort();
        item.partdau = in.readShort();
    }
    return item;
}

void readTemplates(myReader& in) {
    const int count = in.readShort();
    for (int i = 0; i < count; ++i) ItemEffects::addTemplate(readTemplate(in));
}

void readWornItems(myReader& in, const Ref<Char>& character, int count) {
    // The callback ignores the entry number and takes the next short, so entries must be asked for
    // in payload order and once each.
    ItemEffects::wear(character, count, [&in](int /*entry*/) { return in.readShort(); });
}

// A new character has nothing but its id set here. It joins the map's list before its equipment is
// read, so it stays there even if that read fails.
Ref<Char> findOrAddCharacter(int id) {
    Ref<Char> found;
    for (const Ref<Char> character : GameScr::vCharInMap) {
        if (character->charID == id) found = character;
    }
    if (!found) {
        found = makeRef<Char>();
        found->charID = id;
        GameScr::addPlayer(found);
    }
    return found;
}

void readEquipment(Message& msg) {
    myReader& in = msg.reader();
    const int id = in.readShort();
    const int count = in.readByte();
    if (id == Char::myChar()->charID) {
        readWornItems(in, Char::myChar(), count);
    } else {
        // The count is read to get past it, but readcharInmap works with the fixed number of worn
        // slots instead.
        Controller::readcharInmap(findOrAddCharacter(id), msg);
    }
}

void removeFromGround(int id) {
    const Ref<ItemMap> item = GameScr::vItemMap.find([id](const Ref<ItemMap>& it) { return it->itemMapID == id; });
    if (!item) return;
    // The focus is released while the item is still in the list, and an id that is not on the
    // ground touches neither.
    ItemEffects::releaseFocus(id);
    GameScr::vItemMap.removeElement(item);
}

// Empty for an empty slot.
Ref<Item> readBagItem(myReader& in, int slot) {
    in.readByte();
    const int itemId = in.readShort();
    const int templateId = in.readShort();
    // An empty slot still sends its leading byte and both ids, so they are read before this return
    // to leave the reader at the next slot.
    if (templateId == ItemEffects::kNoTemplate) return nullptr;

    auto item = makeRef<Item>();
    item->itemId = itemId;
    item->typeUI = Item::UI_BAG;
    item->indexUI = slot;
    item->template_ = ItemTemplates::get(templateId);
    // Only the template tells how long the entry is, so an unknown one ends the bag here.
    const int type = item->template_->type;
    // Health and mana potions have two more shorts than other items. Without this read the next
    // slot would start four bytes too early.
    if (Item::isBlood(type) || Item::isMP(type)) {
        item->quantity = in.readShort();
        item->value = in.readShort();
    }
    return item;
}

}  // namespace

void Controller::readcharInmap(const Ref<Char>& c, Message& msg) {
    guarded("Controller::readcharInmap", [&] { readWornItems(msg.reader(), c, kWornSlotCount); });
}

void Controller::TestNewChar(const Ref<Char>& c) {
    // A server need not have such a template, nor one that can be worn.
    const Ref<ItemTemplate> outfit = ItemTemplates::get(0);
    // Falls back to no template unless template 0 exists and has a place to be worn. The one id is
    // then given for every entry.
    const std::int16_t id =
        outfit && Item::getPosWearingItem(outfit->type) >= 0 ? outfit->id : ItemEffects::kNoTemplate;
    guarded("Controller::TestNewChar",
            [&] { ItemEffects::wear(c, kWornSlotCount, [id](int /*entry*/) { return id; }); });
}

void Incoming::onItemData(Message& msg) {
    GameScr::currentCharViewInfo = Char::myChar();
    switch (msg.reader().readByte()) {
        case ItemTemplate::ITEM_TEMPLATE: readTemplates(msg.reader()); break;
        case ItemTemplate::CHAR_WEARING: readEquipment(msg); break;
        default: break;
    }
}

void Incoming::onPickOrRemoveItem(Message& msg) {
    myReader& in = msg.reader();
    // The kind decides the length: -1 is followed by the item's id alone, any other value by the
    // item's id and the picker's.
    const int kind = in.readByte();
    const int id = in.readShort();
    if (kind == kRemovedFromGround) {
        removeFromGround(id);
    } else {
        ItemEffects::releaseFocus(id);
        ItemEffects::flyToPicker(id, in.readShort());
    }
}

void Incoming::onDropItem(Message& msg) {
    myReader& in = msg.reader();
    ItemEffects::Drop drop;
    drop.type = in.readByte();
    const int source = in.readByte();
    const std::int16_t sourceId = in.readShort();
    drop.itemMapID = in.readShort();
    drop.templateId = in.readShort();

    if (source == Const::CAT_MONSTER) {
        // A position is sent for monster drops, so the callback reads it on request. The braces
        // fix the order, x before y; other drops land where their owner stands, and are ignored if
        // the owner is not found.
        ItemEffects::dropFromMonster(drop, sourceId, [&in] {
            return std::pair<int, int>{in.readShort(), in.readShort()};
        });
    } else if (const Ref<Char> owner = GameScr::findCharInMap(sourceId)) {
        ItemEffects::dropAt(drop, owner->cx, owner->cy);
    }
}

void Incoming::onInventory(Message& msg) {
    myReader& in = msg.reader();
    const Ref<Char> own = Char::myChar();
    const int kind = in.readByte();
    own->luong = in.readLong();
    own->xu = in.readLong();
    // Both balances come with every kind of inventory, so they are stored before this return;
    // slots follow for the bag alone.
    if (kind != Item::UI_BAG) return;

    const int count = in.readByte();
    // The old bag is replaced before the slots are read. If a slot fails, the ones before it are
    // kept and the rest stay empty.
    own->arrItemBag = Array<Ref<Item>>(count);
    own->hasBag = true;
    for (int slot = 0; slot < count; ++slot) own->arrItemBag[slot] = readBagItem(in, slot);
}
