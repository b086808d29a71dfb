#pragma once

#include <array>

#include "standin/World.h"

namespace standin {

// Only potions stack, because the client shows no count on anything else.
class Bag {
public:
    // Null for an empty slot, and for one that the bag does not have.
    const ItemKind* item(int slot) const;
    int count(int slot) const { return slots_.at(slot).count; }
    int countOf(int itemId) const;

    // All or nothing.
    [[nodiscard]] bool add(const ItemKind& item, int count = 1);
    void take(int slot, int count = 1);
    void takeKind(int itemId, int count);

private:
    struct Slot {
        const ItemKind* item = nullptr;
        int count = 0;
    };

    Slot* slotFor(const ItemKind& item);

    std::array<Slot, kBagSlots> slots_;
};

}  // namespace standin
