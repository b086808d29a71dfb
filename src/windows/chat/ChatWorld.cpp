/*
 * Turns a world chat message into a banner, an entry in the chat record, a notice unless those are
 * blocked, and a line of the world list. NodeChat wraps its text when it is made, so the banner
 * and the list each need their own. GuiChatWorld draws the list through Paint and takes its height
 * from update.
 */
#include "windows/chat/ChatWorld.h"

#include "graphics/mFont.h"
#include "net/Message.h"
#include "platform/Text.h"
#include "ui/Scroll.h"
#include "ui/notice/Info.h"
#include "ui/notice/InfoServer.h"
#include "ui/text/mResources.h"
#include "windows/chat/ChatManager.h"
#include "windows/chat/NodeChat.h"

namespace {

constexpr int kListWidth = 170, kBannerWidth = 600, kMaxLines = 199, kNoticeTicks = 80;

}  // namespace

void ChatWorld::ChatWorldd(Message& msg) {
    myReader& in = msg.reader();
    in.readShort();  // the speaker's id
    const std::string speaker = Text::slice(in.readUTF(), 0, NodeChat::kMaxName);
    const std::string text = in.readUTF();

    const Ref<NodeChat> banner = makeRef<NodeChat>(text, false, speaker, kBannerWidth);
    InfoServer::enqueue(makeRef<InfoServer>(banner));
    ChatManager::gI()->addChat(mResources::GLOBALCHAT[0], speaker, text);
    // As much as the record keeps, which the labels can draw whole.
    if (!ChatManager::blockGlobalChat)
        Info::addInfo(speaker + ": " + banner->textdai, kNoticeTicks, mFont::tahoma_7b_yellow);
    listNodeChat.insertElementAt(makeRef<NodeChat>(text, false, speaker, kListWidth), 0);
    listNodeChat.removeElementAt(kMaxLines);
}

int ChatWorld::update() {
    return NodeChat::listHeight(listNodeChat);
}

void ChatWorld::Paint(mGraphics& g, int xTab, int yTab, Scroll& scrMain) {
    NodeChat::paintList(g, listNodeChat, xTab + 12, yTab + 7, true);
    const int overhang = update() + 1 - scrMain.height;
    if (overhang > 0) scrMain.cmtoY = overhang;
}
