/*
 * Offers the quests that belong to an npc as a menu, carries out the chosen entry, and paints the
 * npc with its quest mark and name. NhiemVu goes through kQuestLists and makes a command for each
 * quest that names this npc, holding an action and the quest's index in its list. perform takes
 * these two, and chosenQuest finds the quest again from them. paint chooses between Char's own
 * picture, the zone sign and the body with its mark and name.
 */
#include "world/npc/Npc.h"

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuObject.h"
#include "world/character/Figure.h"
#include "world/map/TileMap.h"
#include "world/quest/Quest.h"

namespace {

constexpr int kLift = 20;
constexpr int kTemplateWithExtraPart = 34, kExtraPart = 167;

// NhiemVu gives MenuObject the action less kReceive, a number from 0 to 3, so reordering these
// names changes what the menu entries carry.
enum Action { kReceive = 1, kHandIn, kHelpMain, kHelpSide, kReopen };

// The quest lists in the order of the menu, each with the field that names its character.
const struct QuestList {
    // A reference, so the table sees the list as it is now and needs no refreshing when quests
    // move.
    const mVector<Ref<Quest>>& quests;
    int Quest::*npc;
    Action action;
} kQuestLists[] = {
    {Quest::listUnReceiveQuest, &Quest::idNPC_From, kReceive},
    {Quest::vecQuestDoing_Main, &Quest::idNPC_To, kHelpMain},
    {Quest::vecQuestDoing_Sub, &Quest::idNPC_To, kHelpSide},
    {Quest::vecQuestFinish, &Quest::idNPC_To, kHandIn},
};

// Empty when the list has shrunk since the menu was made.
Ref<Quest> chosenQuest(int action, const std::any& parameter) {
    // The pointer form of any_cast gives null instead of throwing when the parameter holds
    // something else, and then no quest is found.
    const auto* entry = std::any_cast<Ref<MenuObject>>(&parameter);
    for (const QuestList& list : kQuestLists) {
        if (entry && list.action == action) return list.quests.elementAt((*entry)->idOption);
    }
    return nullptr;
}

}  // namespace

Npc::Npc(std::int16_t x, std::int16_t y, std::int16_t templateId, std::int16_t avatar)
    : template_(arrNpcTemplate.get(templateId)), avatar(avatar) {
    cx = x;
    cy = y - kLift;
}

void Npc::NhiemVu(bool ischeckNPC) {
    mVector<Ref<Command>> entries;
    for (const QuestList& list : kQuestLists) {
        for (int i = 0; i < list.quests.size(); ++i) {
            const Ref<Quest> quest = list.quests.elementAt(i);
            if ((*quest).*list.npc != npcId) continue;
            // `i` is the place in this one list, not in the menu, because chosenQuest looks it up
            // in the list again.
            const auto entry = makeRef<MenuObject>(list.action - kReceive, i, npcId);
            entries.addElement(makeRef<Command>(quest->name, this, list.action, entry));
        }
    }
    if (entries.empty() || ischeckNPC) return;
    // Keys from before the menu are dropped, so that they do not act on it.
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
    GameCanvas::menu->startAtNPC(entries, this, "");
}

void Npc::perform(int idAction, const std::any& p) {
    if (idAction == kReopen) return NhiemVu(false);
    const Ref<Quest> quest = chosenQuest(idAction, p);
    if (!quest) return;
    if (idAction == kReceive || idAction == kHandIn) return quest->beginQuest();
    // Only the two kinds of help get this far. A main quest has its talk replaced by the help
    // text, then both are shown the same way.
    if (idAction == kHelpMain) quest->mstrTalk = {quest->strDetailHelp};
    quest->show_Info_Quest_Doing();
}

void Npc::paint(mGraphics& g) {
    if (!isPaint() || statusMe == A_HIDE) return;
    // Comes before the template test, so an npc painted by Char needs no template.
    if (cTypePk != 0) return Char::paint(g);
    if (!template_) return;
    if (isZoneSign()) return paintZoneSign(g);
    paintBody(g);
    paintQuestMark(g);
    paintName(g);
}

void Npc::paintZoneSign(mGraphics& g) const {
    const int y = cy - mGraphics::getImageHeight(loadImageInterface::khu);
    g.drawImage(loadImageInterface::khu, cx, y, StaticObj::VCENTER_HCENTER);
    // Zones count from 0 but are shown from 1.
    mFont::tahoma_7->drawString(g, std::to_string(TileMap::zoneID + 1), cx, y - 6, mFont::CENTER);
}

void Npc::paintBody(mGraphics& g) const {
    g.drawImage(loadImageInterface::bongChar, cx, cy + 8, StaticObj::VCENTER_HCENTER);
    Figure{template_->headId, template_->bodyId, template_->legId}.paint(g, cf, cx, cy, cdir);
    if (template_->npcTemplateId == kTemplateWithExtraPart) Figure::paintExtraPart(g, kExtraPart, cf, cx, cy, cdir);
}

// The strip has two blinking frames for each of the two marks.
void Npc::paintQuestMark(mGraphics& g) const {
    const Ref<mBitmap>& strip = GameScr::imgQuest;
    if (typeNV < 0 || !strip) return;
    const int height = strip->getHeight() / 4;
    // A typeNV of 1 alternates between frames 2 and 3, ten ticks each; a negative one means no
    // mark.
    const int frame = 2 * typeNV + GameCanvas::gameTick / 10 % 2;
    g.drawRegion(strip, 0, frame * height, strip->getWidth(), height, mGraphics::TRANS_NONE, cx,
                 cy - 13 - ch - mFont::tahoma_7->getHeight(), StaticObj::VCENTER_HCENTER);
}

void Npc::paintName(mGraphics& g) const {
    const Ref<mFont>& font = mFont::tahoma_7_yellow;
    // The name sits 4 pixels higher while the player has this npc in focus.
    const int gap = myChar()->npcFocus == this ? 7 : 3;
    font->drawString(g, template_->name, cx, cy - ch - font->getHeight() - gap, mFont::CENTER, mFont::tahoma_7_grey);
}
