#pragma once

#include <string>

#include "core/mVector.h"

// The recent lines of one channel or correspondent. Each line starts with a mark that tells its kind.
class ChatTab {
public:
    static constexpr int kPublic = 0, kParty = 1, kPrivate = 2, kGlobal = 3, kClan = 4;

    ChatTab(std::string owner, int kind) : type(kind), ownerName(std::move(owner)) {}

    void addInfo(const std::string& text);
    void addChat(const std::string& whoChat, const std::string& text);

    int type = kPublic;
    std::string ownerName;
    mVector<std::string> contents;

private:
    void addWrapped(const std::string& mark, const std::string& text);
};
