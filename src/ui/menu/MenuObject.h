#pragma once

#include <cstdint>

// The parameter of a menu command that concerns a character. It travels as a Ref<MenuObject>.
class MenuObject {
public:
    MenuObject(int menu, int option, int actor)
        : idMenu(static_cast<std::uint8_t>(menu)),
          idOption(static_cast<std::uint8_t>(option)),
          idActor(static_cast<std::int16_t>(actor)) {}

    std::uint8_t idMenu;
    std::uint8_t idOption;
    std::int16_t idActor;
};
