/*
 * Keeps the list of chat tabs and the index of the current one. Four standard tabs are created
 * first, and private ones are appended when a message comes from an owner who has no tab yet.
 */
#include "windows/chat/ChatManager.h"

#include "app/GameCanvas.h"
#include "ui/text/mResources.h"
#include "windows/chat/ChatTab.h"

ChatManager::ChatManager() {
    const struct {
        const Array<std::string>& texts;
        int kind;
    } standard[] = {{mResources::PUBLICCHAT, ChatTab::kPublic},
                    {mResources::PARTYCHAT, ChatTab::kParty},
                    {mResources::GLOBALCHAT, ChatTab::kGlobal},
                    {mResources::CLANCHAT, ChatTab::kClan}};
    // The first text of each array is the tab's name and the others its opening lines, so an array
    // must not be empty. The order of the table fixes the indices, 0 for public to 3 for clan.
    for (const auto& entry : standard) {
        auto tab = makeRef<ChatTab>(entry.texts[0], entry.kind);
        for (int i = 1; i < entry.texts.size(); ++i) tab->addInfo("c8" + entry.texts[i]);
        chatTabs.add(tab);
    }
}

Ref<ChatManager> ChatManager::gI() {
    if (!instance) instance = makeRef<ChatManager>();
    return instance;
}

Ref<ChatTab> ChatManager::findTab(const std::string& ownerName) const {
    // Tabs are told apart by owner name alone, whatever their kind.
    return chatTabs.find([&](const Ref<ChatTab>& tab) { return tab->ownerName == ownerName; });
}

void ChatManager::addChat(const std::string& ownerName, const std::string& whoChat, const std::string& text) {
    const Ref<ChatTab> tab = findTab(ownerName);
    (tab ? tab : addNewTab(ownerName))->addChat(whoChat, text);
}

Ref<ChatTab> ChatManager::addNewTab(const std::string& friendName) {
    auto tab = makeRef<ChatTab>(friendName, ChatTab::kPrivate);
    if (!GameCanvas::isTouch) tab->addInfo("c2" + mResources::CLOSE_CURTAB);
    chatTabs.add(tab);
    return tab;
}

void ChatManager::switchToPreviousTab() {
    // Going back from tab 0 wraps round to the last one.
    if (--currentTabIndex < 0) switchToLastTab();
}

int ChatManager::postWaitPerson() const {
    for (int i = 3; i < chatTabs.size(); ++i) {
        if (findWaitPerson(chatTabs.elementAt(i)->ownerName)) return i;
    }
    return -1;
}
