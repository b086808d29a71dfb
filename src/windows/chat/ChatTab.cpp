#include "windows/chat/ChatTab.h"

#include "graphics/mFont.h"

namespace {

constexpr int kLineWidth = 160, kMaxLines = 50;

}  // namespace

void ChatTab::addInfo(const std::string& text) {
    addWrapped("", text);
}

void ChatTab::addChat(const std::string& whoChat, const std::string& text) {
    contents.add("c3@" + whoChat);
    addWrapped("c0", text);
}

void ChatTab::addWrapped(const std::string& mark, const std::string& text) {
    for (const std::string& line : mFont::tahoma_7_white->splitFontVector(text, kLineWidth)) contents.add(mark + line);
    // The first line says what the tab is for.
    while (contents.size() > kMaxLines) contents.removeElementAt(1);
}
