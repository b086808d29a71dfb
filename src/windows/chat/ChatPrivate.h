#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Ref.h"
#include "core/mVector.h"
#include "windows/chat/OtherChar.h"

class Message;

// The private conversations.
class ChatPrivate {
public:
    static inline mVector<Ref<OtherChar>> vOtherchar;
    // Unread lines in all of them.
    static inline int nTinChuaDoc = 0;

    // Does not look for an existing conversation.
    static Ref<OtherChar> AddNewChater(std::int16_t id, const std::string& name);
    // Reads the rest of a chat message, after its kind byte.
    static void ChatFriend(Message& msg);
    // The conversation with that name, else the one with that id; -1 for none.
    static int find(std::optional<std::int16_t> id, const std::string& name);
    static void markRead(OtherChar& conversation);
};
