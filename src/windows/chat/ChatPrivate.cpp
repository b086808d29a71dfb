/*
 * Sorts private chat messages into conversations and keeps the unread counts. ChatFriend reads the
 * message, tells from the two ids who the other party is, wraps the text into one NodeChat and
 * shares it among the matching conversations. The total in nTinChuaDoc is the sum of the counts in
 * vOtherchar, so the two must change together.
 */
#include "windows/chat/ChatPrivate.h"

#include <algorithm>
#include <utility>

#include "net/Message.h"
#include "windows/chat/NodeChat.h"
#include "windows/chat/OtherChar.h"
#include "world/character/Char.h"

namespace {

constexpr int kMaxConversations = 100, kMaxLines = 200;

// A wider row would lose its last words: the private-chat window shows 185 pixels of a row, which starts 12 pixels
// into an area of 200 that is clipped 3 short of its right edge.
int wrapWidth() {
    constexpr int kVisibleWidth = 185;
    return std::min(NodeChat::wnode, kVisibleWidth);
}

// Those with that id or name, or else a new one while there is room.
mVector<Ref<OtherChar>> conversationsWith(std::int16_t id, const std::string& name) {
    mVector<Ref<OtherChar>> found = ChatPrivate::vOtherchar;
    // Either match keeps an entry, so when one has the id and another the name, both stay and both
    // get the line.
    found.removeIf([&](const Ref<OtherChar>& other) { return other->id != id && other->name != name; });
    // With 100 conversations and no match the result stays empty, and the callers' loops then drop
    // the line.
    if (found.empty() && ChatPrivate::vOtherchar.size() < kMaxConversations)
        found.add(ChatPrivate::AddNewChater(id, name));
    return found;
}

void addLine(OtherChar& conversation, const Ref<NodeChat>& line) {
    conversation.listChat.insertElementAt(line, 0);
    // After the insert at 0 a full list holds 201 lines, and index 200 is the oldest.
    conversation.listChat.removeElementAt(kMaxLines);
}

}  // namespace

Ref<OtherChar> ChatPrivate::AddNewChater(std::int16_t id, const std::string& name) {
    auto conversation = makeRef<OtherChar>(id, name);
    vOtherchar.add(conversation);
    return conversation;
}

int ChatPrivate::find(std::optional<std::int16_t> id, const std::string& name) {
    Ref<OtherChar> found = vOtherchar.find([&](const Ref<OtherChar>& other) { return other->name == name; });
    if (!found) found = vOtherchar.find([&](const Ref<OtherChar>& other) { return other->id == id; });
    return vOtherchar.indexOf(found);
}

void ChatPrivate::ChatFriend(Message& msg) {
    myReader& in = msg.reader();
    const std::int16_t senderId = in.readShort();
    const std::string sender = in.readUTF();
    const std::int16_t receiverId = in.readShort();
    const std::string receiver = in.readUTF();
    const std::string text = in.readUTF();

    const auto ownId = static_cast<std::int16_t>(Char::myChar()->charID);
    // A message to oneself takes only this branch, so it adds nothing unread.
    if (senderId == ownId) {
        const auto line = makeRef<NodeChat>(text, true, sender, wrapWidth());
        for (const auto& conversation : conversationsWith(receiverId, receiver)) {
            addLine(*conversation, line);
        }
    } else if (receiverId == ownId) {
        const auto line = makeRef<NodeChat>(text, false, sender, wrapWidth());
        for (const auto& conversation : conversationsWith(senderId, sender)) {
            // A conversation matched by name alone may carry another id; the sender's current one
            // replaces it.
            conversation->id = senderId;
            ++conversation->nTinChuaDoc;
            addLine(*conversation, line);
        }
        nTinChuaDoc = 0;
        for (const auto& conversation : vOtherchar) nTinChuaDoc += conversation->nTinChuaDoc;
    }
}

void ChatPrivate::markRead(OtherChar& conversation) {
    // With 5 unread in all and 3 here, 2 remain; a second call subtracts 0.
    nTinChuaDoc = std::max(0, nTinChuaDoc - std::exchange(conversation.nTinChuaDoc, 0));
}
