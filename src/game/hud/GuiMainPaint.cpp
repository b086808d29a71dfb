/*
 * Draws the head-up display from back to front, with the icon bar last so that it covers the rest.
 * The combat controls appear only while that bar is away and no tab is open. Besides drawing,
 * Paint() moves the icon bar to its present row, and the touch tests of the HUD read that position
 * afterwards. The skill icons use the centres stored when the buttons were laid out.
 */
#include <algorithm>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/GamePad.h"
#include "game/hud/Gauge.h"
#include "game/hud/GuiMain.h"
#include "game/hud/HeadIcon.h"
#include "game/hud/MenuIcon.h"
#include "game/hud/TargetPanel.h"
#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "platform/Log.h"
#include "ui/Command.h"
#include "ui/dialog/MsgDlg.h"
#include "windows/chat/ChatPrivate.h"
#include "world/character/Char.h"
#include "world/item/ItemThucAn.h"
#include "world/map/TileMap.h"
#include "world/skill/SkillTemplate.h"
#include "world/skill/SkillTemplates.h"

namespace {

using Pictures = loadImageInterface;

// The left end of the mana bar lies under the portrait.
constexpr int kHiddenMana = 19;
constexpr int kCoolingOpacity = 50;
constexpr int kBuffPitch = 20;

void paintMailIcon(mGraphics& g) {
    g.drawRegion(Pictures::icn_Mail, 0, 0, 21, 21, mGraphics::TRANS_NONE, 10, 65, StaticObj::TOP_LEFT);
    // The envelope is always drawn, the number only when something is unread.
    if (ChatPrivate::nTinChuaDoc <= 0) return;
    mFont::tahoma_7_red->drawStringBorder(g, std::to_string(ChatPrivate::nTinChuaDoc), 28, 68, mFont::RIGHT);
}

void paintMapName(mGraphics& g) {
    if (TileMap::mapName.empty()) return;
    // Leaves 4 pixels on either side of the name: a text 60 wide gets a plate that starts at w -
    // 68 and runs to the edge. Short names still get 40.
    const int plateWidth = std::max(mFont::tahoma_7_yellow->getWidth(TileMap::mapName) + 8, 40);
    g.drawImage(MsgDlg::imgpopup[0], GameCanvas::w - plateWidth, 0);
    mFont::tahoma_7_yellow->drawString(g, TileMap::mapName, GameCanvas::w - 4, 10, mFont::RIGHT);
}

}  // namespace

void GuiMain::Paint(mGraphics& g) {
    // The bars come before the portrait, whose board would otherwise be covered by them.
    paintBars(g);
    paintMailIcon(g);
    paintMapName(g);
    paintPortrait(g);
    if (moveClose && !MenuIcon::isShowTab) paintControls(g);

    GameScr::resetTranslate(g);
    guarded("target panel", [&] { TargetPanel::paint(g, *Char::myChar()); });
    for (int i = 0; i < vecItemOther.size(); ++i) {
        // The buffs stand in a row under the board, at 14, 34, 54 and so on.
        vecItemOther.elementAt(i)->paint(g, 14 + kBuffPitch * i, bntCharBoard->y + 85);
    }
    // The offset pushes the bar downwards. At rest it is 0; fully slid away it is 55, which puts
    // the top at h - 43 + 55, 12 pixels below the screen.
    menuIcon->y = y + xMove;
    menuIcon->PaintIcon(g);
}

// They show through the openings of the portrait's board.
void GuiMain::paintBars(mGraphics& g) const {
    const Ref<Char> me = Char::myChar();
    const int left = bntCharBoard->x, top = bntCharBoard->y;
    // The stub keeps the hidden part out of the scale. With no mana left just those 19 pixels are
    // drawn, and the visible part is empty.
    Gauge::paint(g, Pictures::imgMp, left + 36, top + 12, me->cMP, me->cMaxMP, kHiddenMana);
    Gauge::paint(g, Pictures::imgBlood, left + 56, top + 21, me->cHP, me->cMaxHP);
    Gauge::paint(g, Pictures::imgExp, left + 54, top + 35, me->cEXP, me->cMaxEXP);
}

void GuiMain::paintPortrait(mGraphics& g) const {
    const Ref<Char> me = Char::myChar();
    bntCharBoard->paint(g);
    // The head has fixed screen coordinates, while the texts below are measured from the board's
    // corner. Moving the board means changing this too.
    paintHeadIcon(g, me->head, 30, 30);

    const int left = bntCharBoard->x, top = bntCharBoard->y;
    const auto write = [&](const std::string& text, int dx, int dy) {
        mFont::tahoma_7_white->drawString(g, text, left + dx, top + dy, mFont::CENTER);
    };
    mFont::tahoma_7b_white->drawString(g, me->cName, left + 60, top + 45, mFont::LEFT);
    write(Gauge::label(me->cHP, me->cMaxHP), 95, 20);
    write(Gauge::label(me->cMP, me->cMaxMP), 95, 9);
    write(std::to_string(me->cEXP) + "%", 95, 31);
    write(std::to_string(me->clevel), 49, 44);
}

void GuiMain::paintControls(mGraphics& g) const {
    if (isAnalog) {
        GameScr::resetTranslate(g);
        // The pad is used without a test for null, so layOutPads() must have run before analog
        // steering is switched on.
        gamePad->paint(g);
    } else {
        paintTouchControl(g);
    }
    for (int slot = 0; slot < QuickSlot::kCount; ++slot) slotButton(slot)->paint(g);
    for (const auto& button : {btnChangeFocus, btnUseHp, btnUseMp, btnChatMap}) button->paint(g);
    // After the buttons, whose pictures would otherwise hide the skill icons.
    paintSlots(g);
}

void GuiMain::paintSlots(mGraphics& g) const {
    for (int i = 0; i < QuickSlot::kCount; ++i) {
        const Ref<QuickSlot> slot = Char::myChar()->mQuickslot[i];
        const Ref<SkillTemplate> skill = SkillTemplates::get(slot->idSkill);
        // A slot can name a skill that has no template, and then its button stays bare like that
        // of an empty slot.
        if (slot->quickslotType == QuickSlot::TYPE_NONE || !skill) continue;

        const Centre at = xySkill.at(i);
        if (slot->canUse()) {
            SmallImage::drawSmallImage(g, skill->iconTron, at.x, at.y, mGraphics::TRANS_NONE,
                                       StaticObj::VCENTER_HCENTER);
        } else {
            // A skill that cannot be used yet is drawn faintly, with the slot's cooldown text over
            // it. The text starts 6 pixels above the centre so that it sits about the middle of
            // the icon.
            SmallImage::drawSmallImageOpacity(g, skill->iconTron, at.x, at.y, mGraphics::TRANS_NONE,
                                              StaticObj::VCENTER_HCENTER, kCoolingOpacity);
            mFont::tahoma_7_white->drawString(g, slot->gettimeCooldown(), at.x, at.y - 6, mFont::CENTER);
        }
    }
}
