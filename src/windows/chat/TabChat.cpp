/*
 * Runs the private-chat screen over the live game: a tick updates either the emoticon picker or
 * the conversations, then the game itself, and a paint draws the game first and the chat on top.
 * The list's scroller proposes a selection, indexRow keeps it, and sending, updating and painting
 * reach the conversation through it. The text field, its two buttons and the picker are static, so
 * the game screen can use them without the instance. While the picker is open, the list and the
 * two buttons get no taps.
 */
#include "windows/chat/TabChat.h"

#include "app/GameCanvas.h"
#include "core/Types.h"
#include "game/GameScr.h"
#include "graphics/Image.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "net/Service.h"
#include "platform/Text.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "ui/Scroll.h"
#include "ui/input/TField.h"
#include "windows/chat/ChatPrivate.h"
#include "windows/chat/Iconchat.h"
#include "windows/chat/OtherChar.h"
#include "windows/common/WindowKit.h"
#include "world/character/Char.h"

namespace {

constexpr int kClose = 20;
constexpr int kListWidth = 100, kLinesWidth = 220, kHeight = 220, kRowHeight = 28;
// The two frames are centred as one block 320 wide, then moved 5 to the left; the lines' frame
// starts where the list ends, at hw - 65.
constexpr int kLeft = GameCanvas::hw - (kListWidth + kLinesWidth) / 2 - 5, kTop = GameCanvas::hh - kHeight / 2;
constexpr int kLinesLeft = kLeft + kListWidth, kConversationWidth = kLinesWidth - 20;

}  // namespace

TabChat::TabChat() : scrListActor(WindowKit::makeUnselectedScroll()) {
    tfCharFriend = makeRef<TField>(kLinesLeft + 8, kTop + kHeight - 32);
    initTfied();
}

Ref<TabChat> TabChat::gI() {
    static const auto instance = makeRef<TabChat>();
    return instance;
}

// Runs at construction and again on each switch to the screen. The field object and its text are
// kept, so an unsent draft survives; its size and focus are reset and the three buttons are built
// anew.
void TabChat::initTfied() {
    tfCharFriend->width = kLinesWidth - 64;
    tfCharFriend->height = ITEM_HEIGHT + 2;
    tfCharFriend->isFocus = false;

    const int y = kTop + kHeight - 30;
    const auto& face = loadImageInterface::imgEmo[Iconchat::kButtonEmoticon];
    cmdIconChat = WindowKit::makeButton("", nullptr, GameScr::kActionPickEmoticon,
                                        kLinesLeft + tfCharFriend->width + 10, y, face, face);
    // Set before the send button is made, whose x depends on it. From kLinesLeft the field's width
    // is 156, so the emoticon button starts at 166 and the send button at 166 + 15 + 2 = 183,
    // ending at 213 inside the frame's 220.
    cmdIconChat->w = 15;
    cmdchat = WindowKit::makeWideButton("Gửi", nullptr, GameScr::kActionSendPrivateChat,
                                        cmdIconChat->x + cmdIconChat->w + 2, y - 5);
    cmdchat->w = 30;
    cmdchat->h = cmdIconChat->h = 20;

    const auto& cross = loadImageInterface::closeTab;
    cmdClose = WindowKit::makeButton("", this, kClose, kLinesLeft + kLinesWidth - Image::getHeight(cross) / 2, kTop,
                                     cross, cross);
}

void TabChat::switchToMe() {
    initTfied();
    // updateConversations copies a valid selectedItem into indexRow, so a choice left from an
    // earlier visit would replace the conversation that openConversation has just picked.
    scrListActor->selectedItem = -1;
    tScreen::switchToMe();
}

void TabChat::openConversation(std::optional<std::int16_t> id, const std::string& name) {
    indexRow = ChatPrivate::find(id, name);
    if (indexRow < 0) {
        // Read before the conversation is added, the size is the position the new one gets; this
        // counts on AddNewChater appending at the end.
        indexRow = ChatPrivate::vOtherchar.size();
        ChatPrivate::AddNewChater(0, name);
    }
    // A player's id changes from one login to the next. Until one is known, lines go to id 0, which is nobody's.
    if (id) selectedConversation()->id = *id;
    switchToMe();
}

// indexRow may be 0 while the list is still empty, so sendLine, updateConversations and paint test
// the result before using it.
Ref<OtherChar> TabChat::selectedConversation() const {
    return ChatPrivate::vOtherchar.elementAt(indexRow);
}

void TabChat::sendLine() {
    const Ref<OtherChar> conversation = selectedConversation();
    // Blank text is not sent, but the field is emptied and loses its focus all the same.
    if (conversation && !Text::isBlank(tfCharFriend->getText())) {
        Service::gI()->chatPrivate(Type_Chat::CHAT_FRIEND, conversation->id, tfCharFriend->getText());
    }
    tfCharFriend->setText("");
    tfCharFriend->isFocus = false;
}

void TabChat::forgetConversation() {
    // The constructor makes the field, so without one there is no draft or choice to drop, and
    // returning here keeps gI() from building the screen just for that.
    if (!tfCharFriend) return;
    tfCharFriend->setText("");
    gI()->indexRow = 0;
}

void TabChat::openPicker() {
    iconChat = makeRef<Iconchat>(GameScr::popupX, GameScr::popupY);
    // isPaintListIcon promises that iconChat is set: update, updatePointer and paint use the
    // picker on the strength of this flag alone.
    GameScr::isPaintZone = isPaintListIcon = true;
}

// The paint flag stays: the chat panel's picker may be open too. The press that hid the picker is used up, or
// its release would send the line or close the window.
void TabChat::hidePicker() {
    isPaintListIcon = false;
    WindowKit::usePress();
}

void TabChat::update() {
    {
        // First in the tick, it keeps the rest of a used-up press from the list, and its release from every step.
        const WindowKit::PointerHeldBack held;
        if (isPaintListIcon) {
            updatePicker();
        } else {
            updateConversations();
        }
    }
    // The block above has ended, so the held pointer flags are back before the game takes its own
    // tick.
    if (GameCanvas::gameScr) GameCanvas::gameScr->update();
}

void TabChat::updatePicker() {
    iconChat->updateKeySelectIconChat();
    // A chosen emoticon goes into the field and closes the picker, which also uses up the press
    // that chose it.
    if (iconChat->appendChoiceTo(*tfCharFriend)) hidePicker();
}

void TabChat::updateConversations() {
    scrListActor->updatecm();
    scrListActor->updateKey();
    // A selectedItem that names no conversation, such as the initial -1, leaves indexRow as it
    // was.
    if (ChatPrivate::vOtherchar.has(scrListActor->selectedItem)) indexRow = scrListActor->selectedItem;
    const Ref<OtherChar> conversation = selectedConversation();
    if (!conversation) return;
    // Only a partner found on the current map becomes the chat target and has the lines marked
    // read here; for an absent one, the conversation still scrolls below.
    if (const auto partner = GameScr::findCharInMap(conversation->id)) {
        Char::toCharChat = partner;
        ChatPrivate::markRead(*conversation);
    }
    conversation->update();
}

void TabChat::updateKey() {
    // A tap on the close button leaves the screen, so the base class handles keys only when there
    // was none.
    if (!WindowKit::performIfTapped(cmdClose)) tScreen::updateKey();
}

void TabChat::updatePointer() {
    if (!isPaintListIcon) {
        WindowKit::performIfTapped(cmdchat);
        WindowKit::performIfTapped(cmdIconChat);
        // The field is updated after the buttons and, like them, only while the picker is closed,
        // so a tap on the picker does not also reach what lies under it.
        tfCharFriend->update();
    } else if (GameCanvas::isPointerClick && !iconChat->holdsPointer()) {
        hidePicker();
    }
    tScreen::updatePointer();
}

void TabChat::keyPress(int keyCode) {
    tfCharFriend->keyPressed(keyCode);
}

void TabChat::perform(int idAction, const std::any& /*p*/) {
    if (idAction != kClose) return;
    WindowKit::returnToGame();
}

void TabChat::paint(mGraphics& g) {
    if (GameCanvas::gameScr) GameCanvas::gameScr->paint(g);
    // Painting the game may leave its own translation behind, while the chat is laid out in screen
    // coordinates.
    GameScr::resetTranslate(g);
    paintListFiendChat(g);
    tfCharFriend->paint(g);
    GameScr::resetTranslate(g);
    Paint::PaintBoxName("Chat Riêng", kLinesLeft + kLinesWidth / 2 - 55, kTop, kLinesWidth - 110, g);
    if (const auto conversation = selectedConversation()) {
        // The panel starts at yGui + 5 and is y - yGui - 7 high, so it ends 2 above the text field
        // wherever the field stands.
        conversation->Paint(g, kLinesLeft, GameScr::yGui + 5, kConversationWidth, tfCharFriend->y - GameScr::yGui - 7);
    }
    cmdchat->paintW(g);
    cmdIconChat->paint(g);
    // Painted after the conversation and the buttons, so that the picker covers them.
    if (isPaintListIcon) iconChat->paint(g);
    cmdClose->paint(g);
    tScreen::paint(g);
}

void TabChat::paintListFiendChat(mGraphics& g) {
    // Set 8 to the left, the list's frame is as much wider, to meet the conversation's frame.
    Paint::paintFrameKovalt(kLeft - 8, kTop, kListWidth + 8, kHeight, g);
    Paint::paintFrameKovalt(kLinesLeft, kTop, kLinesWidth, kHeight, g);

    const auto& conversations = ChatPrivate::vOtherchar;
    if (conversations.empty()) return;
    GameScr::xstart = kLeft - 3;
    GameScr::ystart = kTop + 5;
    const mGraphics::Saved saved(g);
    scrListActor->setStyle(conversations.size(), kRowHeight, kLeft - 8, kTop, kListWidth, kHeight, true, 1);
    scrListActor->setClip(g);
    for (int i = 0; i < conversations.size(); ++i) {
        // Boxes are 20 high in steps of 28, which leaves 8 between them; the third one (i = 2)
        // starts at kTop + 5 + 4 + 56 = kTop + 65.
        const Rect row{GameScr::xstart + 4, GameScr::ystart + 4 + i * kRowHeight, kListWidth - 19, kRowHeight - 8};
        if (i == indexRow) {
            g.setColor(Paint::COLORLIGHT);
            g.fillRect(row.x, row.y, row.w, row.h);
            g.setColor(0xFFFFFF);
            g.drawRect(row.x, row.y, row.w, row.h);
        }
        mFont::tahoma_7_red->drawString(g, conversations.elementAt(i)->name, row.x + 4, row.y + 4, mFont::LEFT);
    }
}
