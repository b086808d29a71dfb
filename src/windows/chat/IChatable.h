#pragma once

#include <string>

#include "core/Ref.h"

// Receives what the player types in the chat input line.
class IChatable : public virtual Object {
public:
    virtual void onChatFromMe(const std::string& text, const std::string& to) = 0;
    virtual void onCancelChat() = 0;
};
