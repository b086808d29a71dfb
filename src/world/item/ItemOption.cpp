#include "world/item/ItemOption.h"

#include "core/Util.h"

namespace {

// By option id: how far below its best value a bonus can be rolled.
const Array<int> kSpread = {49, 49, 4, 4, 4, 4, 9, 9, 9, 9, 4, 4, 4, 4, 4, 4, 2, 4, 4, 9, 4, 49, 49, 49, 49, 49, 49};

}  // namespace

std::string ItemOption::getOptionString() const {
    return optionTemplate ? Util::replace(optionTemplate->name, "#", std::to_string(param)) : "";
}

std::string ItemOption::getOptionShopString() const {
    if (!optionTemplate || !kSpread.has(optionTemplate->id)) return getOptionString();
    const int least = param - kSpread[optionTemplate->id];
    return getOptionString() + " (" + std::to_string(least) + "-" + std::to_string(param) + ")";
}
