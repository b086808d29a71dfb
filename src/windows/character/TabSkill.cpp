/*
 * Lets the player pick a skill from a grid, read about it, and learn, upgrade or assign it to a
 * quick slot. A tap sets indexKill for the highlight and the static skillIndex, from which the
 * panel, the buttons and the preview all take their content. The level of that skill drives the
 * rest: below 0 it is not learnt, and from 0 up it counts from zero. Buttons report back through
 * perform, which sends a request or opens the slot menu, whose entries end up in perform again.
 */
#include "windows/character/TabSkill.h"

#include <algorithm>
#include <utility>

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "core/ScopeExit.h"
#include "game/GameScr.h"
#include "game/QuickSlot.h"
#include "graphics/Image.h"
#include "graphics/SmallImage.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "net/Service.h"
#include "ui/Command.h"
#include "ui/Scroll.h"
#include "ui/menu/Menu.h"
#include "windows/character/MainTabNew.h"
#include "windows/common/WindowKit.h"
#include "world/character/Char.h"
#include "world/skill/SkillTemplate.h"
#include "world/skill/SkillTemplates.h"

namespace {

constexpr int kAssign = 2000, kUpgrade = 2001, kLearn = 2002, kFirstSlot = 2010;
constexpr int kLearnRequest = 0, kUpgradeRequest = 1;
constexpr int kBuffSkill = 2;
constexpr int kColumns = 5, kCells = 15, kLineHeight = 10, kReplayTicks = 53;
constexpr int xCentre = MainTabNew::xTab + MainTabNew::wtab2 / 2;

// The grid can have more cells than there are skills; cells past the end of the table give null.
Ref<SkillTemplate> skillInCell(int id) {
    return id < SkillTemplates::GetSizeAllSkill() ? SkillTemplates::get(id) : nullptr;
}

// Levels count from 0, so a skill with 3 levels can go up from 0 and 1 but not from 2. An unlearnt
// one, at -1, passes as soon as it has any level.
bool hasNextLevel(const SkillTemplate& skill) {
    return skill.level + 1 < skill.nlevelSkill;
}

// Nothing unless the tables hold both entries.
void paintDamageAndRange(mGraphics& g, const SkillTemplate& skill, int damageLevel, int rangeLevel, int x, int y) {
    if (!skill.dame.has(damageLevel) || !skill.rangelv.has(rangeLevel)) return;
    const Ref<mFont>& font = mFont::tahoma_7_white;
    font->drawString(g, "Sát thương: " + std::to_string(skill.dame[damageLevel]), x, y, mFont::LEFT);
    font->drawString(g, "Phạm vi: " + std::to_string(skill.rangelv[rangeLevel]), x, y + kLineHeight, mFont::LEFT);
}

void paintIcon(mGraphics& g, const SkillTemplate& skill, int x, int y) {
    SmallImage::drawSmallImage(g, skill.iconId, x, y, 0, mGraphics::HCENTER | mGraphics::VCENTER);
}

}  // namespace

TabSkill::TabSkill(std::string name)
    : MainTabNew(std::move(name), INVENTORY), scrInfo(makeRef<Scroll>()), demo(makeRef<Char>()) {
    const Ref<Char> me = Char::myChar();
    // The preview figure takes its looks once, here; a later change of the player's head, body or
    // legs does not reach it.
    demo->head = me->head;
    demo->body = me->body;
    demo->leg = me->leg;

    const int w = Image::getWidth(loadImageInterface::img_use);
    const int y = yTab + heightFrame - Image::getHeight(loadImageInterface::img_use) - 8;
    cmdGan = WindowKit::makeWideButton("Gán", this, kAssign, xCentre - 5 * w / 4, y);
    cmdNangCap = WindowKit::makeWideButton("Nâng cấp", this, kUpgrade, xCentre + w / 4, y);
    cmdKhaiMo = WindowKit::makeWideButton("Khai mở", this, kLearn, xCentre - w / 2, y);
    // skillIndex is static and outlives the tab, so a new tab puts it back to the first skill.
    // With an empty table the old value stays.
    if (const auto first = SkillTemplates::get(0)) skillIndex = first;
}

bool TabSkill::isDaHoc() {
    return skillIndex && skillIndex->level >= 0;
}

// Cells run row by row: id 7 is in column 2 of row 1, at 2 * pitchX + 14 and pitchY + 35 from the
// frame's corner. Both pitches start from the cell width and spread what is left of the frame's
// width. Painting, tapping and the panel's position all rely on this one calculation.
Rect TabSkill::cell(int id) {
    const int w = WindowKit::cellWidth();
    const int pitchX = w + (widthFrame - 5 * w - 80) / 6, pitchY = w + (widthFrame - 6 * w - 50) / 7;
    return {xTab + id % kColumns * pitchX + 14, yTab + id / kColumns * pitchY + 35, w, WindowKit::cellHeight()};
}

void TabSkill::update() {
    // Loaded on the first update, so paint has to cope with pictures that are not there yet.
    if (!imgBg) {
        imgBg = GameCanvas::loadImage("/GuiKovalt/skill/bg.png");
        imgBgText = GameCanvas::loadImage("/GuiKovalt/skill/bgtext.png");
        imgskill = GameCanvas::loadImage("/GuiKovalt/createChar/itemCreateC.png");
    }
    pulse.update();
    // The replay is tried every 53 ticks, and skipped while the figure is still inside an
    // animation, so a long skill is not cut short.
    if (skillIndex && GameCanvas::gameTick % kReplayTicks == 0 && demo->indexSkill <= 0) {
        demo->statusMe = Char::A_ATTK;
        playPreview();
    }
    demo->update();
}

// The caller must have checked skillIndex, which is dereferenced here without a test.
void TabSkill::playPreview() {
    demo->setSkillPaint(GameScr::sks.valueOr(skillIndex->ideff), 0);
}

void TabSkill::updateKey() {
    scrInfo->updateKey();
    scrInfo->updatecm();
    // The selection comes before the buttons, so that buttons() already answers for the skill just
    // tapped.
    if (GameCanvas::isPointerClick) selectAtPointer();
    for (const auto& button : buttons()) WindowKit::performIfTapped(button);
}

void TabSkill::selectAtPointer() {
    for (int id = 0; id < kCells; ++id) {
        const Rect area = cell(id);
        const Ref<SkillTemplate> skill = skillInCell(id);
        if (!skill || !GameCanvas::isPoint(area.x, area.y, area.w, area.h)) continue;
        // The tap is used up by the cell, so it does not go on to press a button in the same pass.
        GameCanvas::clearPointerEvent();
        indexKill = id;
        skillIndex = skill;
        playPreview();
        return;
    }
}

// Chooses the buttons and also places them: cmdGan moves to the left of cmdNangCap, or to the
// centre when it stands alone. With a width of 60 the pair starts at xCentre - 75 and xCentre +
// 15, and a single button at xCentre - 30. Painting and tapping both call this, which keeps what
// is seen and what reacts the same.
mVector<Ref<Command>> TabSkill::buttons() {
    using List = mVector<Ref<Command>>;
    if (!skillIndex) return {};
    if (!isDaHoc()) return List(std::vector{cmdKhaiMo});
    const bool upgradable = hasNextLevel(*skillIndex);
    cmdGan->x = upgradable ? xCentre - 5 * cmdGan->w / 4 : cmdKhaiMo->x;
    return List(upgradable ? std::vector{cmdGan, cmdNangCap} : std::vector{cmdGan});
}

void TabSkill::perform(int idAction, const std::any& /*p*/) {
    if (!skillIndex) return;
    if (idAction == kAssign) openSlotMenu();
    if (idAction == kLearn) Service::gI()->HocSkill(kLearnRequest, skillIndex->id);
    if (idAction == kUpgrade) Service::gI()->HocSkill(kUpgradeRequest, skillIndex->id);
    // Slot actions are numbered from kFirstSlot, so 2013 is slot 3, shown as "Key 4". The three
    // button actions give negative indices here, -10 to -8, and rely on valueOr to find no slot
    // for them.
    if (const auto slot = Char::myChar()->mQuickslot.valueOr(idAction - kFirstSlot)) {
        slot->setIsSkill(skillIndex->id, skillIndex->typebuffSkill == kBuffSkill);
        QuickSlot::SaveRmsQuickSlot();
    }
}

void TabSkill::openSlotMenu() {
    mVector<Ref<Command>> slots;
    for (int k = 0; k < QuickSlot::kCount; ++k) {
        slots.add(makeRef<Command>("Key " + std::to_string(k + 1), this, kFirstSlot + k));
    }
    GameCanvas::menu->startAt(slots);
}

void TabSkill::paint(mGraphics& g) {
    GameCanvas::resetTrans(g);
    WindowKit::paintCentred(g, imgBg, xTab - widthSubFrame / 2 - 10, yTab + heightFrame / 2);
    paintGrid(g);
    // The panel takes its measurements from these two pictures, so it is left out until both
    // exist.
    if (imgBgText && imgskill) paintPanel(g);
    paintPreview(g);
    tScreen::paint(g);
}

void TabSkill::paintGrid(mGraphics& g) const {
    for (int id = 0; id < kCells; ++id) {
        const Rect area = cell(id);
        g.drawImage(loadImageInterface::ImgItem, area.x, area.y);
        const Ref<SkillTemplate> skill = skillInCell(id);
        if (!skill) continue;
        paintIcon(g, *skill, area.x + area.w / 2, area.y + area.h / 2);
        // Only skills not yet learnt get the dark veil below.
        if (skill->level >= 0) continue;
        g.setColor(0x000000, 50);
        g.fillRect(area.x + 2, area.y + 2, area.w - 4, area.h - 4);
        // Blending must end here, before the next cell is drawn.
        g.disableBlending();
    }
    if (indexKill >= 0) pulse.paint(g, cell(indexKill).x + 4, cell(indexKill).y + 4);
}

void TabSkill::paintPanel(mGraphics& g) {
    const Rect last = cell(kCells - 1);
    const Rect panel{xCentre - imgBgText->getWidth() / 2, last.y + last.w + 5, imgBgText->getWidth(),
                     imgBgText->getHeight()};
    const int xIcon = panel.x + imgskill->getWidth() / 2 + 4, yIcon = panel.y + imgskill->getHeight() / 2 + 4;
    g.drawImage(imgBgText, panel.x, panel.y);
    WindowKit::paintCentred(g, imgskill, xIcon, yIcon);
    if (!skillIndex) return;

    for (const auto& button : buttons()) button->paint(g);
    paintIcon(g, *skillIndex, xIcon, yIcon);
    const int xName = panel.x + imgskill->getWidth() + 6;
    mFont::tahoma_7_yellow->drawString(g, skillIndex->name, xName, panel.y + 4, mFont::LEFT);
    // The level is shown counting from 1: a stored 0 reads as 1, and so does the -1 of an unlearnt
    // skill.
    mFont::tahoma_7_blue1->drawString(g, "Cấp: " + std::to_string(std::max(skillIndex->level, 0) + 1), xName,
                                      panel.y + 16, mFont::LEFT);
    paintDescription(g, panel, xIcon);
}

void TabSkill::paintDescription(mGraphics& g, const Rect& panel, int xIcon) {
    const SkillTemplate& skill = *skillIndex;
    const int level = std::max(skill.level, 0);
    // The scroll range needs the number of lines: the description, two for damage and range, and
    // three for the next level. For a skill other than id 0, four lines of text with a further
    // level make 4 + 2 + 3 = 9.
    const int rows = skill.description.size() + 2 + (hasNextLevel(skill) && skill.id != 0 ? 3 : 0);
    const int x = panel.x + 6;
    int y = panel.y + 30;

    // Puts the graphics state back on leaving, including by the early return below, so the clip
    // does not affect what is painted next.
    const mGraphics::Saved saved(g);
    scrInfo->setStyle(rows, kLineHeight, xIcon, y, panel.w - 8, panel.h - 32, true, 1);
    scrInfo->setClip(g, panel.x + 4, y, panel.w - 8, panel.h - 32);
    paintDamageAndRange(g, skill, level, skill.level < 0 ? 1 : level, x, y);
    // Both lines are skipped even if the tables had no entry and nothing was drawn, which keeps
    // the text in step with the row count.
    y += 2 * kLineHeight;
    for (const std::string& line : skill.description) {
        mFont::tahoma_7_white->drawString(g, line, x, y, mFont::LEFT);
        y += kLineHeight;
    }
    if (!hasNextLevel(skill)) return;
    // Adding 2 gives the next level counted from 1: at a stored level of 0 this shows 2.
    mFont::tahoma_7_yellow->drawString(g, "Cấp:" + std::to_string(level + 2), x, y, mFont::LEFT);
    paintDamageAndRange(g, skill, level + 1, level + 1, x, y + kLineHeight);
}

void TabSkill::paintPreview(mGraphics& g) {
    constexpr int x = xTab - widthSubFrame / 2 - 5, y = yTab + 3 * heightFrame / 4;
    if (demo->skillPaint) {
        // The figure is turned to direction 1 just for this drawing, and its own direction returns
        // when the block ends.
        const int facing = std::exchange(demo->cdir, 1);
        const ScopeExit restore([&] { demo->cdir = facing; });
        demo->paintCharWithSkill(g, demo->indexSkill, x, y + 5);
    } else if (GameScr::currentCharViewInfo) {
        Char::paintChar(g, x, y + 30);
    }
}
