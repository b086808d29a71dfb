#pragma once

#include <cstdint>
#include <string>

#include "core/Ref.h"
#include "world/item/ItemOptionTemplate.h"

// A bonus on an item. Without a template its texts are empty.
class ItemOption {
public:
    std::string getOptionString() const;
    // With the range that the value is rolled from.
    std::string getOptionShopString() const;

    int param = 0;
    std::int8_t active = 0;
    Ref<ItemOptionTemplate> optionTemplate;
};
