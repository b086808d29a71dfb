#pragma once

#include "platform/Input.h"

class MyKeyMap {
public:
    // The game's code for a key of the host (see KeyCode); 0 for a key that the game ignores.
    static int map(HostKey key);
};
