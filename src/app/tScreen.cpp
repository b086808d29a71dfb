/*
 * Handles the three soft keys of a screen and paints their bar. updateKey asks takeSoftKey about
 * each key in turn; that accepts either the key itself or a tap found by getCmdPointerLast, uses
 * up the input, and lets the screen's command and the fixed button of the same slot run.
 * Highlight, key and pointer state are static and shared between screens, so whoever acts on a tap
 * must also clear it.
 */
#include "app/tScreen.h"

#include "account/screens/LanguageScr.h"
#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "ui/menu/Menu.h"
#include "windows/chat/ChatPopup.h"
#include "windows/chat/ChatTextField.h"

namespace {

constexpr int kReachBelow = 10;

// Highlights the button under the pointer, and answers only to a click.
bool isClicked(const Ref<Command>& cmd, const Ref<Command>& button, int highlight) {
    // The identity test lets callers list candidate buttons and have just the one that is cmd
    // examined. cmd must not be null, since it would equal a null button; getCmdPointerLast rules
    // that out.
    if (cmd != button || !GameCanvas::isPointerHoldIn(cmd->x, cmd->y, cmd->w, cmd->h + kReachBelow)) return false;
    // Set while the pointer is merely held, so the button lights up before the click completes.
    tScreen::keyTouch = highlight;
    return GameCanvas::isPointerClick && GameCanvas::isPointerJustRelease && cmd->input();
}

bool isClickedOverPanel(const Ref<Command>& cmd) {
    if (GameScr::isPaintTeam) {
        const Ref<tScreen> screen = GameCanvas::currentScreen;
        if (cmd == screen->center) cmd->input();
        return isClicked(cmd, screen->left, 0) || isClicked(cmd, screen->center, 1) || isClicked(cmd, screen->right, 2);
    }
    if (GameScr::isPaintFriend) return isClicked(cmd, GameScr::btnChat, 2);
    return GameScr::ispaintChat && (isClicked(cmd, GameScr::chat, 0) || isClicked(cmd, GameScr::bntIconChat, 0));
}

bool takeSoftKey(int index, const Ref<Command>& button) {
    if (!GameCanvas::keyPressed[index] && !tScreen::getCmdPointerLast(button)) return false;
    // The key and the release are both used up here; otherwise the next takeSoftKey call of the
    // same updateKey could act on the same tap.
    GameCanvas::keyPressed[index] = false;
    tScreen::keyTouch = -1;
    GameCanvas::isPointerJustRelease = false;
    return true;
}

void run(const Ref<Command>& command) {
    if (command) command->performAction();
}

}  // namespace

void tScreen::switchToMe() {
    // Set before unLoad, so an override already finds this screen as the current one.
    GameCanvas::currentScreen = this;
    // Drops leftover input, so the press that caused the switch does not act on the new screen.
    GameCanvas::clearKeyPressed();
    GameCanvas::clearPointerEvent();
    unLoad();
    keyTouch = -1;
}

void tScreen::updateKey() {
    const Ref<ChatTextField> chat = ChatTextField::gI();
    // The tap is tested against the current screen's command, but the command that runs belongs to
    // this object. The two can differ when this is not the current screen.
    if (takeSoftKey(KeyIndex::kFire, GameCanvas::currentScreen->center)) {
        run(center);
        performFixed(center1);
    }
    if (takeSoftKey(KeyIndex::kSoftLeft, GameCanvas::currentScreen->left)) {
        // An open chat field takes over this key, while the fixed button runs either way.
        run(chat->isShow ? chat->left : left);
        performFixed(left1);
    }
    if (takeSoftKey(KeyIndex::kSoftRight, GameCanvas::currentScreen->right)) {
        run(chat->isShow ? chat->right : right);
        performFixed(right1);
    }
}

bool tScreen::getCmdPointerLast(const Ref<Command>& cmd) {
    if (!cmd) return false;
    // Without a team or alert panel the command does its own hit test. With one, only the buttons
    // listed for the open panel, or those of the language screen, can answer.
    if (!GameScr::isPaintTeam && !GameScr::isPaintAlert) return cmd->input();
    if (isClickedOverPanel(cmd)) return true;
    return GameCanvas::currentScreen == GameCanvas::languageScr &&
           (isClicked(cmd, LanguageScr::cmdEng, 0) || isClicked(cmd, LanguageScr::cmdVn, 0));
}

void tScreen::consumeTap() {
    GameCanvas::keyPressed[KeyIndex::kFire] = false;
    keyTouch = -1;
    GameCanvas::isPointerJustRelease = false;
}

void tScreen::resetTranslate(mGraphics& g) {
    g.resetToCanvas();
}

void tScreen::paint(mGraphics& g) {
    resetTranslate(g);
    Paint::paintTabSoft(g);
    const Ref<ChatTextField> chat = ChatTextField::gI();
    // One bar is painted at most: a chat bubble comes before the chat field, and that before the
    // screen's own commands, which also give way to a dialog or menu.
    if (const Ref<ChatPopup> bubble = ChatPopup::currentMultilineChatPopup) {
        Paint::paintCmdBar(g, nullptr, bubble->cmdNextLine, nullptr);
    } else if (chat->isShow) {
        Paint::paintCmdBar(g, chat->left, chat->center, chat->right);
    } else if (!GameCanvas::currentDialog && !GameCanvas::menu->showMenu) {
        Paint::paintCmdBar(g, left, center, right);
    }
}
