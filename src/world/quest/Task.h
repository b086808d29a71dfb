#pragma once

#include <cstdint>

// Codes of the quest messages.
class Task {
public:
    // Which list a message carries.
    static constexpr std::int8_t CAN_RECEIVE_TASK = 0, DOING_TASK = 1, COMPLETE_TASK = 2;
    // The kind of a quest in progress.
    static constexpr std::int8_t TYPE_DOING_TASK_COLLECT = 0, TYPE_DOING_TASK_SKILL = 1, TYPE_DOING_TASK_IP = 2,
                                 TYPE_DOING_TASK_TALK = 3;
};
