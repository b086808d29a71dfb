/*
 * Keeps a fixed row of slots in which a null item marks an empty one. Removal clears a slot as
 * soon as its count runs out, so slotFor can find free slots by the null item alone.
 */
#include "standin/play/Bag.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int kMaxStack = 99;

}  // namespace

const ItemKind* Bag::item(int slot) const {
    return slot >= 0 && slot < kBagSlots ? slots_[slot].item : nullptr;
}

int Bag::countOf(int itemId) const {
    int total = 0;
    for (const Slot& slot : slots_) {
        if (slot.item && slot.item->id == itemId) total += slot.count;
    }
    return total;
}

bool Bag::add(const ItemKind& item, int count) {
    // Units go one by one into a copy, which replaces the bag only if each finds a slot. Three
    // potions added to a stack of 98 fill it to 99 and start a new stack of 2.
    Bag filled = *this;
    for (; count > 0; --count) {
        Slot* slot = filled.slotFor(item);
        if (!slot) return false;
        *slot = {&item, slot->count + 1};
    }
    *this = filled;
    return true;
}

void Bag::take(int slot, int count) {
    Slot& taken = slots_.at(slot);
    taken.count -= count;
    if (taken.count <= 0) taken = {};
}

// Lower slots are emptied first: taking 5 from stacks of 3 and 4 leaves 0 and 2. If the bag holds
// fewer, all of them go and nothing reports the shortfall.
void Bag::takeKind(int itemId, int count) {
    for (int slot = 0; slot < kBagSlots; ++slot) {
        if (!item(slot) || item(slot)->id != itemId) continue;
        const int taken = std::min(count, slots_[slot].count);
        take(slot, taken);
        count -= taken;
    }
}

Bag::Slot* Bag::slotFor(const ItemKind& item) {
    for (Slot& slot : slots_) {
        if (slot.item == &item && item.isPotion() && slot.count < kMaxStack) return &slot;
    }
    for (Slot& slot : slots_) {
        if (!slot.item) return &slot;
    }
    return nullptr;
}

}  // namespace standin
