#pragma once

#include <string>

#include "core/Ref.h"
#include "core/mVector.h"
#include "windows/chat/ChatTab.h"

class ChatManager {
public:
    static inline bool blockGlobalChat = false, blockPrivateChat = false;
    static inline bool isMessagePt = false, isMessageClan = false;

    ChatManager();
    // Made by the first gI(); a new game in the same process drops it.
    static inline Ref<ChatManager> instance;
    static Ref<ChatManager> gI();

    Ref<ChatTab> findTab(const std::string& ownerName) const;
    // Opens a private tab when the owner has none.
    void addChat(const std::string& ownerName, const std::string& whoChat, const std::string& text);
    Ref<ChatTab> addNewTab(const std::string& friendName);

    Ref<ChatTab> getCurrentChatTab() const { return chatTabs.elementAt(currentTabIndex); }
    void switchToTab(const Ref<ChatTab>& tab) { currentTabIndex = chatTabs.indexOf(tab); }
    void switchToPreviousTab();
    void switchToLastTab() { currentTabIndex = chatTabs.size() - 1; }

    bool findWaitPerson(const std::string& nick) const { return waitList.contains(nick); }
    void removeFromWaitList(const std::string& nick) { waitList.removeElement(nick); }
    // The first tab from index 3 on whose owner is waiting, or -1.
    int postWaitPerson() const;

    mVector<Ref<ChatTab>> chatTabs;
    int currentTabIndex = 0;
    mVector<std::string> waitList;
};
