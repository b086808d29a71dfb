/*
 * Runs the page where the player reads the world channel, types a line, picks emoticons and sends.
 * Button taps are noticed in UpdateKey and end in perform, which opens the picker or sends the
 * text. While iconChat is set, the picker takes the touches and the list does not scroll. The page
 * follows the panel's slide by adding GuiChatClanWorld::xMove to its x.
 */
#include "windows/chat/GuiChatWorld.h"

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "core/Types.h"
#include "game/GameScr.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mGraphics.h"
#include "net/Contans.h"
#include "net/Service.h"
#include "ui/Command.h"
#include "ui/Scroll.h"
#include "ui/input/TField.h"
#include "windows/chat/ChatWorld.h"
#include "windows/chat/FatherChat.h"
#include "windows/chat/GuiChatClanWorld.h"
#include "windows/chat/Iconchat.h"
#include "windows/common/WindowKit.h"

namespace {

constexpr int kFieldWidth = 145;
// The part of the page that the list is laid out in.
constexpr int kListWidth = 156, kListHeight = 203;

}  // namespace

GuiChatWorld::GuiChatWorld(int x, int y) : FatherChat(x, y) {
    const int fieldHeight = tScreen::ITEM_HEIGHT - 1;
    tfChar = makeRef<TField>(popx, popy + poph - 2 * fieldHeight - 2);
    tfChar->width = kFieldWidth;
    tfChar->height = fieldHeight;
    btnChat = WindowKit::makeButton("", this, Contans::BUTTON_SEND_CHAT_WORLD, popx, tfChar->y + 2,
                                    loadImageInterface::btnSendChat, loadImageInterface::btnSendChatFocus);
    const auto& face = loadImageInterface::imgEmo[Iconchat::kButtonEmoticon];
    btnIconChat = WindowKit::makeButton("", this, Contans::BUTTON_ICON_CHAT_WORLD, popx, tfChar->y + 3, face, face);
    Move();
}

void GuiChatWorld::Move() {
    tfChar->x = popx + GuiChatClanWorld::xMove;
    // Each x builds on the one before: with popx 10, xMove 20 and a send button 20 wide, the field
    // is at 30 and the buttons at 173 and 194.
    btnChat->x = tfChar->x + kFieldWidth - 2;
    btnIconChat->x = btnChat->x + btnChat->w + 1;
}

void GuiChatWorld::Update() {
    if (!ChatWorld::listNodeChat.empty()) scrMain->cmtoY = tfChar->height + ChatWorld::update() - kListHeight + 30;
    {
        // The tap that ends the picker is the picker's, and does not also open the keyboard.
        const WindowKit::PointerHeldBack held(iconChat != nullptr);
        tfChar->update();
    }
    if (!iconChat) scrMain->updatecm();
    Move();
}

void GuiChatWorld::UpdateKey() {
    WindowKit::performIfTappedOrKey(btnChat, KeyIndex::kFire);
    WindowKit::performIfTapped(btnIconChat);
    if (iconChat) updatePicker();
    if (!iconChat) scrMain->updateKey();
}

void GuiChatWorld::updatePicker() {
    iconChat->updateKeySelectIconChat();
    // The choice is tested first, so a chosen emoticon is appended wherever the pointer is. A
    // release inside the grid without a choice leaves the picker open.
    if (iconChat->appendChoiceTo(*tfChar) || (GameCanvas::isPointerJustRelease && !iconChat->holdsPointer())) {
        closePicker();
        // A long press chooses while the finger is still down: the rest of that press is the picker's too.
        WindowKit::usePress();
    }
}

void GuiChatWorld::closePicker() {
    iconChat = nullptr;
    GameScr::isPaintZone = false;
}

void GuiChatWorld::KeyPress(int keyCode) {
    tfChar->keyPressed(keyCode);
}

void GuiChatWorld::perform(int idAction, const std::any& /*p*/) {
    if (idAction == Contans::BUTTON_ICON_CHAT_WORLD) ActionPerformIconChat();
    if (idAction == Contans::BUTTON_SEND_CHAT_WORLD) {
        ActionPerformSend();
        // The focus goes even when the text was empty and nothing was sent.
        tfChar->isFocus = false;
    }
}

void GuiChatWorld::ActionPerformSend() {
    if (tfChar->getText().empty()) return;
    // Nothing is added to the list here; ChatWorld::ChatWorldd does that when a message arrives.
    Service::gI()->chatGlobal(tfChar->getText(), Type_Chat::CHAT_WORLD);
    tfChar->setText("");
}

void GuiChatWorld::ActionPerformIconChat() {
    if (iconChat) {
        iconChat = nullptr;
        return;
    }
    // Iconchat puts its grid 32 lower and makes it 142 high, so it ends 16 pixels above the
    // button: -190 + 32 + 142 = -16.
    iconChat = makeRef<Iconchat>(btnIconChat->x + GuiChatClanWorld::xMove - 160, btnIconChat->y - 190);
    GameScr::isPaintZone = true;
}

void GuiChatWorld::paintContentChatWorld(mGraphics& g) {
    GameScr::resetTranslate(g);
    if (!ChatWorld::listNodeChat.empty()) {
        // Ends with this block, so that the list's clip does not cut the field and the picker.
        const mGraphics::Saved saved(g);
        const int x = popx + GuiChatClanWorld::xMove;
        // Set again at each paint, since the line count and the slide offset change; setClip comes
        // after it to use the new area.
        scrMain->setStyle(ChatWorld::listNodeChat.size(), indexSize, x, popy + 10, kListWidth + 40,
                          kListHeight - tfChar->height - 60, true, 2);
        scrMain->setClip(g);
        ChatWorld::Paint(g, x, popy - 20, *scrMain);
    }
    tfChar->paint(g);
    if (iconChat) iconChat->paint(g);
    GameScr::resetTranslate(g);
    btnChat->paint(g);
    btnIconChat->paint(g);
}
