#include <algorithm>
#include <string_view>

#include "app/GameCanvas.h"
#include "app/KeyIndex.h"
#include "game/GameScr.h"
#include "game/control/Steering.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "game/hud/QShortQuest.h"
#include "ui/dialog/InfoDlg.h"
#include "ui/input/TField.h"
#include "ui/menu/Menu.h"
#include "windows/character/TabScreenNew.h"
#include "windows/chat/ChatTextField.h"
#include "windows/chat/GuiChatClanWorld.h"
#include "windows/common/WindowKit.h"
#include "windows/social/GuiContact.h"
#include "world/character/Char.h"

namespace {

bool isAnyKeyPressed() {
    const auto& pressed = GameCanvas::keyPressed;
    return std::find(pressed.begin(), pressed.end(), true) != pressed.end();
}

void feedChatLine() {
    if (!ChatTextField::gI()->isShow || GameCanvas::keyAsciiPress == 0) return;
    ChatTextField::gI()->keyPressed(GameCanvas::keyAsciiPress);
    GameCanvas::keyAsciiPress = 0;
}

void swallowUnusedKeys() {
    constexpr std::string_view kUnusedCharacters = " @0?";
    if (GameCanvas::keyPressed[KeyIndex::kStar] || GameCanvas::keyPressed[KeyIndex::kHash]) {
        GameCanvas::clearKeyPressed();
    }
    const auto waiting = static_cast<char>(GameCanvas::keyAsciiPress);
    if (TField::isQwerty && kUnusedCharacters.find(waiting) != std::string_view::npos) {
        GameCanvas::keyAsciiPress = 0;
        GameCanvas::clearKeyPressed();
    }
}

// Drawn over the world, so a tap on it is the panel's.
bool isOnChatPanel(const GuiChatClanWorld& panel) {
    const Rect frame = panel.frame();
    return GameCanvas::isPointer(frame.x, frame.y, frame.w, frame.h);
}

}  // namespace

void GameScr::keyPress(int keyCode) {
    if (isBag) GameCanvas::AllInfo->keyPress(keyCode);
    // Shut, it would collect the keys of play into the next world-chat line.
    if (guiChatClanWorld->moveClose) guiChatClanWorld->KeyPress(keyCode);
}

void GameScr::updateKey() {
    // A window of the map may have used up the press under way: the rest of it lights and steers nothing here.
    const WindowKit::PointerHeldBack held;
    // First, as its buttons share the bottom corners with the HUD's.
    if (ChatTextField::gI()->updateSoftKeys()) return;
    if (!guiChatClanWorld->moveClose) guiMain->UpdateKey();
    if (MenuIcon::isShowTab) return;
    // The bar is drawn over the quick-slot buttons and the world: a press begun on it ends there.
    const WindowKit::PointerHeldBack underBar(guiMain->ownsPress());

    guiChatClanWorld->updatePointer();
    guiChatClanWorld->UpdateKey();
    qShortQuest->UpdateKey();
    bool handled = updateQuickSlotButtons();
    if (GameCanvas::menu->showMenu || InfoDlg::isLock || isOpenUI()) return;

    const Ref<Char> me = Char::myChar();
    if (isAnyKeyPressed()) me->currentMovePoint = nullptr;
    feedChatLine();
    swallowUnusedKeys();
    if (me->skillPaint) return;

    // The attack button may just have opened the contact pop-up.
    if (!MenuIcon::isShowTab) handled |= Steering::applyKeys(*me);
    if (GameCanvas::keyAsciiPress != '8') GameCanvas::keyPressed[KeyIndex::kDown] = false;
    guiChatClanWorld->updatePointer();
    guiContact->UpdateKey();

    handled |= isOnChatPanel(*guiChatClanWorld);
    if (handled || !GameCanvas::isPointerJustRelease || !selectTapTarget()) GameCanvas::clearKeyPressed();
}

// Uses the fire key and the tap up, so that no attack gets round the checks of cooldown and mana.
bool GameScr::updateQuickSlotButtons() {
    for (int slot = 0; slot < QuickSlot::kCount; ++slot) {
        const bool byKey = slot == 0 && GameCanvas::keyPressed[KeyIndex::kFire];
        if (!getCmdPointerLast(guiMain->slotButton(slot)) && !byKey) continue;
        consumeTap();
        doTouchQuickSlot(slot);
        return true;
    }
    return false;
}
