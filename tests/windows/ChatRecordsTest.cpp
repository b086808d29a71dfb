/*
 * Feeds chat lines to the records behind the chat windows and checks what they keep: how many
 * lines, in which conversation, how they are wrapped and which emoticons they contain. Private and
 * world lines are packed by chat() into the payload a server would send and passed straight to
 * their handlers. The records are static, and the counts expected here start from empty lists. The
 * last tests turn to speech bubbles, first their lifetime and then their outline pixel by pixel.
 */
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "net/Message.h"
#include "ui/UiFixture.h"
#include "ui/notice/Info.h"
#include "ui/notice/InfoServer.h"
#include "ui/text/mResources.h"
#include "windows/WindowFixture.h"
#include "windows/chat/ChatManager.h"
#include "windows/chat/ChatPopup.h"
#include "windows/chat/ChatPrivate.h"
#include "windows/chat/ChatWorld.h"
#include "windows/chat/NodeChat.h"

namespace {

using ChatRecords = WindowFixture;

// A payload of ids with names, then the text.
Message chat(std::initializer_list<std::pair<int, const char*>> people, const std::string& text) {
    // The order is what the handlers read: an id and a name for each person, then the text. A
    // private line names its sender and then its receiver, a world line only the speaker.
    myWriter out;
    for (const auto& [id, name] : people) {
        out.writeShort(id);
        out.writeUTF(name);
    }
    out.writeUTF(text);
    return {Cmd::CHAT, out.getData()};
}

void receivePrivate(std::pair<int, const char*> from, std::pair<int, const char*> to) {
    Message message = chat({from, to}, "hello");
    ChatPrivate::ChatFriend(message);
}

TEST_F(ChatRecords, ATabKeepsItsFirstLineAndTheNewest) {
    const Ref<ChatManager> manager = ChatManager::gI();
    const Ref<ChatTab> tab = manager->getCurrentChatTab();
    const std::string first = tab->contents.firstElement();
    // Enough lines to pass the limit of 50. What is dropped comes from behind the first line, so
    // both that one and the newest, number 39, are still there.
    for (int i = 0; i < 40; ++i) manager->addChat(mResources::PUBLICCHAT[0], "Mai", std::to_string(i));
    EXPECT_EQ(tab->contents.size(), 50);
    EXPECT_EQ(tab->contents.firstElement(), first);
    EXPECT_EQ(tab->contents.lastElement(), "c039");

    // A line under a person's name opens a private tab, and one step back from the current tab
    // lands on it, at index 4.
    manager->addChat("Mai", "Mai", "psst");
    manager->switchToPreviousTab();
    EXPECT_EQ(manager->currentTabIndex, 4);
    EXPECT_EQ(manager->getCurrentChatTab()->type, ChatTab::kPrivate);
}

TEST_F(ChatRecords, PrivateLinesFindTheirConversations) {
    // One conversation is known by its id under an outdated name, the other by name only, with id
    // 0.
    const auto byId = ChatPrivate::AddNewChater(5, "Old name"), byName = ChatPrivate::AddNewChater(0, "Mai");
    // The single line matches both, one by id and one by name. The second learns the id 5 from it,
    // and the unread total rises by one for each.
    receivePrivate({5, "Mai"}, {kOwnId, "Hero"});
    EXPECT_EQ(byId->listChat.size(), 1);
    EXPECT_EQ(byName->id, 5);
    EXPECT_EQ(ChatPrivate::nTinChuaDoc, 2);

    // Neither side is the player, so this line opens no conversation; the third entry comes from
    // the next line.
    receivePrivate({7, "Hoa"}, {8, "Lan"});
    receivePrivate({kOwnId, "Hero"}, {8, "Lan"});
    ASSERT_EQ(ChatPrivate::vOtherchar.size(), 3);
    const auto opened = ChatPrivate::vOtherchar.lastElement();
    EXPECT_EQ(opened->name, "Lan");
    // The player's own words are not counted as unread.
    EXPECT_EQ(opened->nTinChuaDoc, 0);
    EXPECT_EQ(opened->listChat.firstElement()->text[0], "Hero: hello");
}

TEST_F(ChatRecords, APrivateLineWrapsWithinTheWindow) {
    Message message = chat({{5, "Mai"}, {kOwnId, "Hero"}},
                           "a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k l");
    ChatPrivate::ChatFriend(message);
    const auto line = ChatPrivate::vOtherchar.firstElement()->listChat.firstElement();
    // A row starts 12 pixels into the 200 of the conversation area, whose last 3 are clipped.
    for (const std::string& row : line->text) EXPECT_LE(mFont::tahoma_7->getWidth(row), 185) << row;
}

TEST_F(ChatRecords, APrivateLineFromAServersLongNameKeepsItsWholeText) {
    // Among the widest letters of the typeface, and no space to break at.
    std::string name, said;
    for (int i = 0; i < 5000; ++i) name += "Ⅷ";
    for (int i = 0; i < 1000; ++i) said += "Ⅷ";
    Message message = chat({{5, name.c_str()}, {kOwnId, "Hero"}}, said);
    ChatPrivate::ChatFriend(message);
    const auto line = ChatPrivate::vOtherchar.firstElement()->listChat.firstElement();
    std::string rows;
    for (const std::string& row : line->text) rows += row;
    // The name holds no colon, so the first one in the joined rows ends the speaker's part.
    const std::string shown = rows.substr(0, rows.find(':'));
    EXPECT_TRUE(name.starts_with(shown));
    // The name may be cut, but only to a beginning of itself that fits the canvas width; the text
    // after the colon must be complete.
    EXPECT_LE(mFont::tahoma_7_yellow->getWidth(shown), GameCanvas::w);
    EXPECT_TRUE(rows.ends_with(":" + said)) << line->text.size() << " rows";
}

TEST_F(ChatRecords, WorldLinesGetABannerAndTheListIsBounded) {
    for (int i = 0; i < 205; ++i) {
        Message message = chat({{5, "Mai"}}, std::to_string(i));
        ChatWorld::ChatWorldd(message);
    }
    // The list is kept at 199 with the newest line first, so number 204 leads it.
    EXPECT_EQ(ChatWorld::listNodeChat.size(), 199);
    EXPECT_EQ(ChatWorld::listNodeChat.firstElement()->textdai, "204");
    EXPECT_EQ(GameScr::listInfoServer.firstElement()->node->text[0].substr(0, 5), "Mai: ");
}

TEST_F(ChatRecords, AWorldLineOfAThousandCharactersIsWrappedWhole) {
    // Among the widest letters of the typeface, and no space to break at.
    std::string said;
    for (int i = 0; i < 1000; ++i) said += "Ⅷ";
    Message message = chat({{5, "Mai"}}, said);
    ChatWorld::ChatWorldd(message);
    // The line in the list and the one in the banner are wrapped separately, so both are joined
    // and compared.
    for (const Ref<NodeChat>& line :
         {ChatWorld::listNodeChat.firstElement(), GameScr::listInfoServer.lastElement()->node}) {
        std::string rows;
        for (const std::string& row : line->text) rows += row;
        // The wrap drops the space that it breaks at.
        EXPECT_TRUE(rows == "Mai:" + said) << line->text.size() << " rows";
    }
}

TEST_F(ChatRecords, AServersLongSpeakerNameIsKeptToWhatTheTopLineShows) {
    std::string name, said;
    for (int i = 0; i < 5000; ++i) name += "Ⅷ";
    for (int i = 0; i < 1000; ++i) said += "Ⅷ";
    Message message = chat({{5, name.c_str()}}, said);
    ChatWorld::ChatWorldd(message);

    const std::string top = Info::queue.infoWaitToShow.lastElement()->s;
    // The message has no ": " of its own, so the first one found ends the speaker.
    const std::string speaker = top.substr(0, top.find(": "));
    EXPECT_TRUE(name.starts_with(speaker));
    EXPECT_LE(mFont::tahoma_7b_yellow->getWidth(speaker), GameCanvas::w);
    EXPECT_TRUE(top == speaker + ": " + said) << top.size() << " bytes";
    // A line that the typeface cuts would measure the same with one more letter.
    EXPECT_LT(mFont::tahoma_7b_yellow->getWidth(top), mFont::tahoma_7b_yellow->getWidth(top + "Ⅷ"));
    std::string rows;
    for (const std::string& row : ChatWorld::listNodeChat.firstElement()->text) rows += row;
    // The list shows the speaker shortened to the same length as the top line does.
    EXPECT_TRUE(rows == speaker + ":" + said) << ChatWorld::listNodeChat.firstElement()->text.size() << " rows";
}

TEST_F(ChatRecords, EmoticonCodesBecomePictures) {
    using Pieces = Array<std::string>;
    // A code counts only with its z on both sides, so a bare ":)" stays text. Each picture leaves
    // the piece "zpzp" in the row and its number in listEmo, in the order said. In "z:)z:)z" the
    // middle z closes the first code and cannot open another, which leaves ":)z" as text.
    const struct {
        const char* said;
        Pieces pieces;
        std::vector<int> emoticons;
    } cases[] = {{"chào z:)z", {"A: chào ", "zpzp", " "}, {11}},
                 {":)", {"A: :)"}, {}},
                 {"z:(zz:)z", {"A: ", "zpzp", " ", "zpzp", " "}, {54, 11}},
                 {"z:)z:)z", {"A: ", "zpzp", " :)z"}, {11}},
                 {"zpzp :P", {"A: ", "zpzp", " ", " "}, {47}}};
    for (const auto& c : cases) {
        // The row is copied because the NodeChat it comes from is gone at the end of this
        // statement.
        const EmoLineText row = NodeChat(c.said, false, "A").listEmoLine[0];
        std::vector<int> found;
        for (const EmoText& emoticon : row.listEmo) found.push_back(emoticon.loai);
        EXPECT_EQ(row.listtext, c.pieces) << c.said;
        EXPECT_EQ(found, c.emoticons) << c.said;
    }

    // The line break starts a second row, and the type is kept for each row, so the emoticons mark
    // only the row they stand in.
    const NodeChat twoRows("look\nz:)zz:(z", false, "A");
    EXPECT_EQ(twoRows.listEmoLine[1].loai, NodeChat::t_EMO);
    EXPECT_EQ(twoRows.hnode, 27);
}

TEST_F(ChatRecords, ABubbleEndsWithItsTimeANewerOneOrItsSpeaker) {
    const auto shows = [](const Ref<ChatPopup>& bubble) { return Effect2::vEffect2.contains(bubble); };
    const auto older = ChatPopup::addChatPopup("chào chào", 100, me());
    const auto newer = ChatPopup::addChatPopup("chào chào!", 10, me());
    // Nothing here holds on to this speaker, so the bubble is left without one long before its 100
    // ticks are over.
    const auto orphan = ChatPopup::addChatPopup("bye", 100, makeRef<Char>());
    // Nine characters give 64 and ten give 100. In bytes the two texts are 11 and 12 long, so a
    // count of bytes would take both for long ones.
    EXPECT_EQ(older->sayWidth, 64) << "counted in characters";
    EXPECT_EQ(newer->sayWidth, 100);

    tick(5);
    // The older bubble had 100 ticks, but the newer one of the same speaker has replaced it.
    EXPECT_FALSE(shows(older) || shows(orphan));
    EXPECT_TRUE(shows(newer));
    // Twelve ticks in all, past the ten that the newer bubble was given.
    tick(7);
    EXPECT_FALSE(shows(newer));
}

using BubblePicture = UiFixture;

TEST_F(BubblePicture, TheOutlineLiesAroundTheWhiteBox) {
    constexpr int kSky = 0x3366CC, kInk = 0x000000, kPaper = 0xFFFFFF;
    const auto speaker = makeRef<Char>();
    speaker->cx = 200;
    speaker->cy = 150;
    // One row 64 wide, still 7 below its place: the box spans 168 to 232 and 120 to 144.
    const auto bubble = ChatPopup::addChatPopup("chào", 100, speaker);
    // The sky colour differs from both the ink and the paper, so a pixel that the bubble leaves
    // alone can be told from its outline and its inside.
    stage->onPaint = [&](mGraphics& g) {
        g.setColor(kSky);
        g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
        bubble->paint(g);
    };
    tick();
    // The probes sit on both sides of each edge. Along the top, 119 is still sky, 121 is ink and
    // 122 is already paper.
    const struct {
        const char* where;
        int x, y, colour;
    } cases[] = {{"above the top", 200, 119, kSky},
                 {"top", 200, 121, kInk},
                 {"under the top", 200, 122, kPaper},
                 {"over the bottom", 176, 143, kPaper},
                 {"bottom", 176, 145, kInk},
                 {"under the bottom", 176, 146, kSky},
                 {"left of the left", 167, 132, kSky},
                 {"left", 168, 132, kInk},
                 {"right of the left", 170, 132, kPaper},
                 {"right", 234, 132, kInk},
                 {"right of the right", 235, 132, kSky},
                 {"bottom-left corner", 170, 142, kInk}};
    // The canvas has two pixels for each logical one, in both directions.
    for (const auto& c : cases) EXPECT_EQ(pixel(2 * c.x, 2 * c.y), c.colour) << c.where;
}

}  // namespace
