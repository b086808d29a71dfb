/*
 * Rebuilds the contact menu after a chat tab closes: it drops the tab and its owner's waiting
 * entry, lists the remaining tabs and adds two fixed entries.
 */
#include "app/GameCanvas.h"
#include "ui/menu/Menu.h"
#include "ui/text/mResources.h"
#include "windows/chat/ChatManager.h"

namespace {

// Actions of the game screen.
constexpr int kOpenChatTab = 12001, kBlockMessages = 12006, kWriteToAdmin = 12008;

}  // namespace

// `closedTab` holds a Ref<ChatTab>.
void Menu::rebuildChatContacts(const std::any& closedTab) {
    // Any other content makes the cast throw.
    const auto tab = std::any_cast<Ref<ChatTab>>(closedTab);
    const Ref<ChatManager> chat = ChatManager::gI();
    chat->chatTabs.removeElement(tab);
    chat->removeFromWaitList(tab->ownerName);

    menuItems.removeAllElements();
    for (int i = 0; i < chat->chatTabs.size(); ++i) {
        // The entry carries the tab's index as text, so the closed tab must be removed before the
        // numbering.
        menuItems.addElement(makeRef<Command>(chat->chatTabs.elementAt(i)->ownerName, kOpenChatTab, std::to_string(i)));
    }
    menuItems.addElement(makeRef<Command>(mResources::BLOCK_MESSAGE, kBlockMessages));
    menuItems.addElement(makeRef<Command>(mResources::CHAT_ADMIN, kWriteToAdmin));
    wrapCaptions();
    cmxLim = menuItems.size() * menuW - GameCanvas::w;
}
