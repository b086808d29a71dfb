#pragma once

#include "windows/chat/FatherChat.h"

// The clan page of the chat panel, which is empty.
class GuiChatClan : public FatherChat {
public:
    using FatherChat::FatherChat;
};
