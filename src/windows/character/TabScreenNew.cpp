/*
 * Runs a window of four tabs: it picks the current one with selectTab and passes input, updates
 * and painting on to it. MainTabNew::Focus decides who owns the arrow keys, 0 meaning the strip of
 * tab buttons and 1 the tab itself. The tabs must have been handed over with addMoreTab before
 * anything is forwarded, since getCurrentTab reads from that list.
 */
#include "windows/character/TabScreenNew.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "graphics/Image.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "ui/Command.h"
#include "ui/text/TextLanguage.h"
#include "windows/character/MainTabNew.h"
#include "windows/character/TabBag.h"
#include "windows/common/WindowKit.h"

TabScreenNew::TabScreenNew()
    : nameMenu{TextLanguage::m_txt_hanh_trang, TextLanguage::m_txt_trang_bi, TextLanguage::m_txt_nhan_vat,
               TextLanguage::m_txt_ky_nang} {
    const auto& cross = loadImageInterface::closeTab;
    const int x = MainTabNew::xTab + MainTabNew::wtab2 - Image::getWidth(cross) / 2;
    cmdClose = WindowKit::makeButton(" ", this, kClose, x, MainTabNew::yTab, cross, cross);
}

// Painting and hit testing both take their rectangle from here, so a button is tapped where it is
// drawn.
Rect TabScreenNew::stripButton(int index) {
    constexpr int xMenu = MainTabNew::xTab + MainTabNew::wtab2 - 10, yMenu = 50;
    return {xMenu, yMenu + index * WindowKit::tabPitch(), WindowKit::tabWidth(), WindowKit::tabHeight()};
}

void TabScreenNew::clearBagSelection() {
    // The cast yields nothing if the first tab is of another type, and then nothing is reset.
    if (const auto bag = VecTabScreen.elementAt(kBagTab).as<TabBag>()) bag->idSelect = -1;
}

void TabScreenNew::SetInit() {
    MainTabNew::Focus = 1;
    getCurrentTab()->init();
}

void TabScreenNew::moveAlongStrip() {
    const auto& held = GameCanvas::keyHold;
    if (held[KeyIndex::kUp] || held[KeyIndex::kDown]) {
        // The ends do not wrap: up on tab 0 stays at 0 and down on tab 3 stays at 3. If both keys
        // are held, up wins.
        selectTab = std::clamp(selectTab + (held[KeyIndex::kUp] ? -1 : 1), 0, kTabCount - 1);
        // Dropping the held key limits one press to one step and hides it from the tab, whose
        // updateKey runs right afterwards.
        GameCanvas::clearKeyHold();
    } else if (held[KeyIndex::kLeft] || held[KeyIndex::kRight]) {
        GameCanvas::clearKeyHold();
        GameCanvas::clearKeyPressed();
        SetInit();
    }
}

void TabScreenNew::updatekey() {
    if (MainTabNew::Focus == 0) moveAlongStrip();
    getCurrentTab()->updateKey();
    WindowKit::performIfTappedOrKey(cmdClose, KeyIndex::kSoftRight);
    tScreen::updateKey();
    // Cleared last, after the tab, the close button and the inherited handler have had their
    // chance to read the keys.
    GameCanvas::clearKeyPressed();
}

void TabScreenNew::update() {
    getCurrentTab()->update();
}

void TabScreenNew::updatePointer() {
    for (int i = 0; i < kTabCount; ++i) {
        const Rect button = stripButton(i);
        if (!GameCanvas::isPoint(button.x, button.y, button.w, button.h)) continue;
        selectTab = i;
        // The click is used up here, so the newly chosen tab, which gets its updatePointer below,
        // does not take it as its own.
        GameCanvas::isPointerClick = false;
        if (i == kBagTab) clearBagSelection();
    }
    // This runs on each call and not just on a change of tab, so the init of a tab has to bear
    // being repeated.
    SetInit();
    getCurrentTab()->updatePointer();
}

void TabScreenNew::keyPress(int keyCode) {
    getCurrentTab()->keypress(keyCode);
}

void TabScreenNew::paintStripButton(mGraphics& g, int index, const Ref<mBitmap>& picture, bool captioned) const {
    const Rect button = stripButton(index);
    g.drawImage(picture, button.x, button.y);
    if (captioned) {
        mFont::tahoma_7b_white->drawString(g, nameMenu.at(index), button.x + button.w / 2, button.y + button.h / 4,
                                           mFont::CENTER);
    }
}

void TabScreenNew::paint(mGraphics& g) {
    GameScr::resetTranslate(g);
    // The other buttons go behind the frame, the current one over it.
    for (int i = 0; i < kTabCount; ++i) paintStripButton(g, i, loadImageInterface::btnTab, i != selectTab);
    MainTabNew::paintTab(g, selectTab);
    getCurrentTab()->paint(g);
    // The tab may have moved the origin, while the strip and the close button use screen
    // coordinates.
    GameScr::resetTranslate(g);
    paintStripButton(g, selectTab, loadImageInterface::btnTabFocus, true);
    cmdClose->paint(g);
}

void TabScreenNew::perform(int idAction, const std::any& /*p*/) {
    if (idAction != kClose) return;
    WindowKit::closeBarWindows();
    GameScr::isBag = false;
}
