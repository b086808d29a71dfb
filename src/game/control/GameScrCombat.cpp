/*
 * Turns the press of a quick slot into an attack, a talk, a pick-up or a question about reviving.
 * doTouchQuickSlot stores the slot's skill in changeKillID and idEff, which the attack request,
 * sound and animation read later. useSkill checks the mana and starts the cooldown, and doFire
 * chooses the target from the own character's focus. Calling doFire directly therefore repeats the
 * last skill without those checks.
 */
#include "app/GameCanvas.h"
#include "core/Music.h"
#include "core/mSystem.h"
#include "game/GameScr.h"
#include "game/QuickSlot.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "net/Service.h"
#include "ui/Command.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuObject.h"
#include "world/effect/ServerEffect.h"
#include "world/item/ItemMap.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"
#include "world/npc/NpcTemplate.h"
#include "world/quest/Quest.h"
#include "world/skill/Skill.h"

namespace {

// The kinds of an attack request.
constexpr int kOnPlayer = 0, kOnMonster = 1;
constexpr int kActionCloseMenu = 1;
constexpr float kAttackVolume = 0.5F;

void face(int x) {
    const Ref<Char> me = Char::myChar();
    me->cdir = x >= me->cx ? 1 : -1;
}

// PK_NORMAL on either side makes a fight. Otherwise both flags must be above 0 and differ: 1
// against 2 is hostile, 1 against 1 is not.
bool areHostile(int flag, int otherFlag) {
    if (flag == Char::PK_NORMAL || otherFlag == Char::PK_NORMAL) return true;
    return flag > 0 && otherFlag > 0 && flag != otherFlag;
}

Ref<Mob> focusedMonster() {
    const Ref<Mob> mob = Char::myChar()->mobFocus;
    return mob && GameScr::isTarget(*mob) ? mob : nullptr;
}

// The mark may be missing although a quest names this character as its giver.
std::int8_t questMarkOf(int npcId) {
    const auto isFromNpc = [npcId](const Ref<Quest>& quest) { return quest->isGivenBy(npcId); };
    // A quest still to be taken outranks one in progress or finished when the same character has
    // both.
    if (Quest::listUnReceiveQuest.find(isFromNpc)) return Npc::kGivesQuest;
    for (const auto* quests : {&Quest::vecQuestDoing_Main, &Quest::vecQuestDoing_Sub, &Quest::vecQuestFinish}) {
        if (quests->find(isFromNpc)) return Npc::kTakesQuest;
    }
    return Npc::kNoQuest;
}

}  // namespace

bool GameScr::isTarget(const Mob& mob) {
    return !mob.isDead() && mob.hp > 0;
}

void GameScr::askToRevive(const std::string& question) {
    GameCanvas::startCommandDlg(question, makeRef<Command>("Hồi sinh", GameCanvas::instance, GameCanvas::cHoiSinh),
                                makeRef<Command>("Về làng", GameCanvas::instance, GameCanvas::cVeLang));
}

void GameScr::doTouchQuickSlot(int id) {
    const Ref<Char> me = Char::myChar();
    if (me->isDead()) {
        askToRevive("Bạn có muốn hồi sinh tại chỗ (10xu)?");
        return;
    }
    if (me->npcFocus) {
        if (me->npcFocus->isZoneSign()) {
            Service::gI()->requestDanhKhu();
            return;
        }
        // Talking still makes this slot the one that later attacks use.
        doFire();
    }

    const Ref<QuickSlot> slot = me->mQuickslot[id];
    // A slot that is empty or cooling down leaves changeKillID and idEff as they were.
    if (!slot->canfight()) return;
    changeKillID = slot->idSkill;
    idEff = slot->ideff;

    const Ref<Char> player = me->charFocus;
    const bool underOtherFlag = player && player->typePk != me->typePk;
    // useSkill is for a live monster or, with no NPC focused, a living player whose flag differs.
    // Other cases, such as an item or a player under the same flag, go to doFire without mana or
    // cooldown; a dead player under another flag gets neither.
    if (focusedMonster() || (!me->npcFocus && underOtherFlag && player->statusMe != Char::A_DEAD)) {
        useSkill(*slot);
    } else if (!underOtherFlag) {
        doFire();
    }
}

void GameScr::useSkill(const QuickSlot& slot) {
    if (!slot.isEnoughtMp()) {
        GameCanvas::StartDglThongBao("Không đủ mana");
        return;
    }
    const Ref<Char> me = Char::myChar();
    // Each slot holding this skill cools down, the pressed one included, so a copy in another slot
    // cannot be used to skip the wait.
    for (const auto& other : me->mQuickslot) {
        if (other->idSkill == slot.idSkill) other->startCoolDown();
    }
    doFire();
}

void GameScr::doFire() {
    const Ref<Char> me = Char::myChar();
    if (me->statusMe == Char::A_DEAD) return;

    // The order settles which focus wins if several are set: monster, player, NPC, item. A dead
    // monster or player is passed over for the next kind.
    if (const Ref<Mob> mob = focusedMonster()) {
        attackMonster(mob);
    } else if (me->charFocus && !me->charFocus->isDead() && !me->isDead()) {
        fireAtPlayer(me->charFocus);
    } else if (me->npcFocus) {
        openNpcMenu(me->npcFocus);
    } else if (me->itemFocus) {
        Service::gI()->itemPick(me->itemFocus->type, me->itemFocus->itemMapID);
    }
}

void GameScr::attackMonster(const Ref<Mob>& mob) {
    const std::int64_t now = mSystem::currentTimeMillis();
    // With the default of 500, an attack at 1000 blocks a press at 1500 but not one at 1501. A
    // dropped press does not move lastpress, so repeated presses cannot prolong the wait.
    if (now - lastpress <= delayPressAtt) return;
    lastpress = now;

    face(mob->x);
    Music::play(changeKillID != 0 ? Music::SKILL2 : Music::ATTACK_0, kAttackVolume);
    startSkillAnimation();
    // Shown at once; the server's answer brings the damage.
    mob->setInjure();
    mob->injureBy = Char::myChar();
    mob->status = Mob::MA_INJURE;

    Service::gI()->charMove();
    Service::gI()->sendPlayerAttack(mVector<Ref<Mob>>({mob}), vCharInMap, kOnMonster, changeKillID, true);
}

void GameScr::fireAtPlayer(const Ref<Char>& target) {
    face(target->cx);
    // Without hostility the press opens the contact pop-up and sends no attack.
    if (!areHostile(Char::myChar()->typePk, target->typePk)) {
        guiMain->menuIcon->openContact();
        return;
    }
    Service::gI()->charMove();
    target->doInjure();
    Service::gI()->sendPlayerAttack({}, mVector<Ref<Char>>({target}), kOnPlayer, changeKillID, false);
    ServerEffect::addServerEffect(ServerEffect::kHit, target->cx, target->cy - 20, 1);
    startSkillAnimation();
}

void GameScr::startSkillAnimation() const {
    Char::myChar()->setSkillPaint(sks.valueOr(idEff), Skill::ATT_STAND);
}

void GameScr::openNpcMenu(const Ref<Npc>& npc) {
    face(npc->cx);
    if (!npc->template_ || npc->isZoneSign()) return;
    // Worked out only while typeNV is negative and then kept on the NPC, so later changes of the
    // quest lists do not alter it here.
    if (npc->typeNV < 0) npc->typeNV = questMarkOf(npc->npcId);

    const auto offer = [&](const char* caption, int action, const std::string& text) {
        mVector<Ref<Command>> button;
        button.addElement(makeRef<Command>(caption, this, action, makeRef<MenuObject>(0, 0, npc->npcId)));
        GameCanvas::menu->startAtNPC(button, npc, text);
    };
    if (npc->typeNV == Npc::kNoQuest) {
        offer("OK", kActionCloseMenu, npc->template_->contendChat);
    } else {
        offer("Nhiệm vụ", kActionNpcQuest, "");
    }
}
