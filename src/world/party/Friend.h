#pragma once

#include <cstdint>

// The first byte of a friend request.
class Friend {
public:
    static constexpr std::int8_t INVITE_ADD_FRIEND = 0, ACCEPT_ADD_FRIEND = 1, UNFRIEND = 2, REQUEST_FRIEND_LIST = 3;
};
