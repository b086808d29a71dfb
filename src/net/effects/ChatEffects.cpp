/*
 * Turns one line of map chat into a popup and a chat tab entry, which needs the speaker for its
 * name.
 */
#include "net/effects/ChatEffects.h"

#include "ui/text/mResources.h"
#include "windows/chat/ChatManager.h"
#include "windows/chat/ChatPopup.h"
#include "world/character/Char.h"

void ChatEffects::showMapChat(const Ref<Char>& speaker, const std::string& text) {
    constexpr int kBubbleTicks = 100;
    if (!speaker) return;
    ChatPopup::addChatPopup(text, kBubbleTicks, speaker);
    ChatManager::gI()->addChat(mResources::PUBLICCHAT[0], speaker->cName, text);
}
