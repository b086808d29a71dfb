#include "windows/chat/ChatTab.h"

#include <algorithm>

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
    // Only the lines that can stay: removing thousands from the front would freeze the game.
    const mVector<std::string> lines = mFont::tahoma_7_white->splitFontVector(text, kLineWidth);
    for (int i = std::max(0, lines.size() - kMaxLines); i < lines.size(); ++i) contents.add(mark + lines.elementAt(i));
    // The first line says what the tab is for.
    while (contents.size() > kMaxLines) contents.removeElementAt(1);
}
