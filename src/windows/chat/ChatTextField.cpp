/*
 * Lets the player type one chat line and hands it to the screen in parentScreen. Once startChat
 * has shown the field, keyPressed and update feed it, and both commands come back through perform
 * to send or erase. With an empty field the right command reads CLOSE, since erasing then hides
 * the input.
 */
#include "windows/chat/ChatTextField.h"

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "core/mSystem.h"
#include "graphics/mFont.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "ui/input/TField.h"
#include "ui/text/mResources.h"
#include "windows/common/WindowKit.h"

namespace {

constexpr int kSend = 8000, kErase = 8001;
constexpr std::int64_t kSendIntervalMs = 1000;

}  // namespace

// The field starts at x 16, and paint draws the frame 14 pixels further left and 28 wider, which
// leaves 2 pixels free at both screen edges.
ChatTextField::ChatTextField() : tfChat(makeRef<TField>(16, 0)) {
    tfChat->width = GameCanvas::w - 32;
    tfChat->height = tScreen::ITEM_HEIGHT + 2;
    tfChat->isFocus = true;
    tfChat->setMaxTextLenght(40);
    const int y = GameCanvas::h + 1 - tScreen::cmdH;
    left = makeRef<Command>(mResources::CHAT, this, kSend, std::any(), 1, y);
    right = makeRef<Command>(mResources::DELETE, this, kErase, std::any(), GameCanvas::w - 53, y);
}

Ref<ChatTextField> ChatTextField::gI() {
    if (!instance) instance = makeRef<ChatTextField>();
    return instance;
}

void ChatTextField::startChat(const std::string& recipient) {
    right->caption = mResources::CLOSE;
    to = recipient;
    if (!GameCanvas::currentDialog) isShow = true;
}

void ChatTextField::keyPressed(int keyCode) {
    if (isShow) tfChat->keyPressed(keyCode);
    right->caption = tfChat->getText().empty() ? mResources::CLOSE : mResources::DELETE;
}

void ChatTextField::update() {
    if (isShow) tfChat->update();
}

bool ChatTextField::updateSoftKeys() {
    // When the left command runs, the right one is not tested, so one call runs at most one.
    return isShow && (WindowKit::performIfTappedOrKey(left, KeyIndex::kSoftLeft) ||
                      WindowKit::performIfTappedOrKey(right, KeyIndex::kSoftRight));
}

// Unlike erase, this does not call onCancelChat.
void ChatTextField::close() {
    tfChat->setText("");
    isShow = false;
}

void ChatTextField::perform(int idAction, const std::any& /*p*/) {
    if (idAction == kSend) send();
    if (idAction == kErase) erase();
}

void ChatTextField::send() {
    const std::int64_t now = mSystem::currentTimeMillis();
    // A refused press keeps the text and does not restart the wait: after a send at 5000 ms, one
    // at 5900 is refused and one at 6000 passes.
    if (!parentScreen || now - lastChatTime < kSendIntervalMs) return;
    lastChatTime = now;
    const std::string line = tfChat->getText();
    tfChat->setText("");
    right->caption = mResources::CLOSE;
    parentScreen->onChatFromMe(line, to);
}

void ChatTextField::erase() {
    tfChat->clear();
    if (!tfChat->getText().empty()) return;
    isShow = false;
    if (parentScreen) parentScreen->onCancelChat();
}

void ChatTextField::paint(mGraphics& g) {
    if (!isShow) return;
    Paint::paintFrame(tfChat->x - 14, tfChat->y - 18, tfChat->width + 28, tfChat->height + 26, g);
    mFont::tahoma_7b_white->drawString(g, "Chat " + to, tfChat->x, tfChat->y - 13, mFont::LEFT);
    tfChat->paint(g);
}
