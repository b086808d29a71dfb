/*
 * Plays out aiming, attacking, talking, picking up and reviving in a running world. Taps and keys
 * set one of the character's focus fields, and the attack button or a quick slot then acts on that
 * focus: it fights, opens the contact window, starts a talk or picks up an item. The tests read
 * the outcome from room requests, from sent messages and from the menu or dialog on show. Taking
 * requests or messages empties them, so each check covers what happened since the one before.
 */
#include <functional>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/QuickSlot.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "net/Cmd.h"
#include "platform/Clock.h"
#include "support/SentMessages.h"
#include "support/WorldFixture.h"
#include "ui/Command.h"
#include "ui/RoomCommands.h"
#include "ui/dialog/Dialog.h"
#include "ui/menu/Menu.h"
#include "world/item/ItemMap.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"
#include "world/quest/Quest.h"

namespace {

class Combat : public WorldFixture {
protected:
    // Distances from the start point to the right. A target at kFar makes the character run to it
    // when tapped.
    static constexpr int kNear = kStartX + 15, kBeside = kStartX + 45, kFar = kStartX + 80;

    std::vector<RoomObject> attacks() { return roomServer.takeRequests(RoomCommands::ATTACK); }

    // Sets the focus directly, without a tap, so nothing is sent and the character does not start
    // to run.
    static Ref<Mob> focusMonster() {
        Ref<Mob> mob = addMonster(9, kNear);
        me()->mobFocus = mob;
        return mob;
    }
    // Figures are placed by their feet, so the tap goes a little higher, onto the body.
    void tapMonster(const Mob& mob) { tapWorld(mob.x, mob.y - 10); }
    void tapFigure(const Char& figure) { tapWorld(figure.cx, figure.cy - 40); }
};

TEST_F(Combat, ATapFocusesAMonsterAndASecondOneAttacks) {
    // Another monster holds the focus first, so the tap has to move the aim and not merely fill an
    // empty one.
    me()->mobFocus = addMonster(8, kStartX - 80);
    const Ref<Mob> mob = addMonster(9, kFar);
    // Without a name there is something to ask the server for, which the request check below
    // relies on.
    mob->mobName.clear();
    tapMonster(*mob);
    EXPECT_EQ(me()->mobFocus, mob);
    EXPECT_EQ(me()->statusMe, Char::A_RUN);
    EXPECT_FALSE(SentMessages::take(Cmd::REQUEST_MONSTER_INFO).empty());
    EXPECT_TRUE(attacks().empty());

    // Gives the run started by the first tap time to end before the second tap.
    tick(30);
    tapMonster(*mob);
    const auto sent = attacks();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].getByte("type"), 1);
    EXPECT_EQ(sent[0].getShorts("list_target_id"), RoomObject::Shorts{9});
    EXPECT_EQ(mob->injureBy, me());
    EXPECT_TRUE(me()->skillPaint);
}

TEST_F(Combat, ASkillButtonSendsItsSkillAndRestsEverySlotThatHoldsIt) {
    focusMonster();
    // The same skill now sits in a second slot. Cooldown follows the skill, so slot 3 rests as
    // well although its button was not touched, while slot 0 with another skill stays ready.
    me()->mQuickslot[3]->setIsSkill(kFireBolt, false);
    tap(*hud()->bntAttack_1);
    const auto sent = attacks();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].getByte("idskill"), kFireBolt);
    EXPECT_FALSE(me()->mQuickslot[3]->canUse());
    EXPECT_TRUE(me()->mQuickslot[0]->canUse());
}

TEST_F(Combat, TheAttackButtonRespectsCooldownAndMana) {
    focusMonster();
    me()->mQuickslot[0]->setIsSkill(kFireBolt, false);
    // The skill needs 10 mana: 9 is refused with a notice, and 10 is just enough.
    me()->cMP = 9;
    tap(*hud()->bntAttack);
    EXPECT_TRUE(attacks().empty());
    EXPECT_EQ(GameCanvas::thongbao, "Không đủ mana");

    me()->cMP = 10;
    tap(*hud()->bntAttack);
    EXPECT_EQ(attacks().size(), 1U);

    // After 45 ticks the animation is over but the cooldown is not, so it is the cooldown alone
    // that refuses this tap.
    tick(45);
    ASSERT_FALSE(me()->skillPaint);
    tap(*hud()->bntAttack);
    EXPECT_TRUE(attacks().empty()) << "still cooling down";

    tick(15);
    // Fifteen ticks later the skill is ready again, and Return does the same as the attack button.
    press(HostKey::Return);
    EXPECT_EQ(attacks().size(), 1U);
}

TEST_F(Combat, AttacksOnMonstersAreMoreThanHalfASecondApart) {
    focusMonster();
    screen()->doTouchQuickSlot(0);
    // Exactly 500 ms is still too soon, so two touches give one attack; the next millisecond makes
    // 501 and lets the third through.
    Clock::advance(500);
    screen()->doTouchQuickSlot(0);
    EXPECT_EQ(attacks().size(), 1U);
    Clock::advance(1);
    screen()->doTouchQuickSlot(0);
    EXPECT_EQ(attacks().size(), 1U);
}

// Marking a corpse hurt would bring it back on the map.
TEST_F(Combat, ADeadMonsterIsNoTarget) {
    const struct {
        std::int8_t status;
        int hp;
    } cases[] = {{Mob::MA_INHELL, 50}, {Mob::MA_DEADFLY, 0}, {Mob::MA_STANDWAIT, 0}};
    // A tap must not pick it, while the cases below set the focus by hand to reach the attack
    // itself.
    const Ref<Mob> buried = addMonster(9, kFar);
    buried->status = Mob::MA_INHELL;
    tapMonster(*buried);
    EXPECT_FALSE(me()->mobFocus);

    int id = 20;
    for (const auto& c : cases) {
        const Ref<Mob> mob = addMonster(++id, kFar);
        // The first case is dead by status though it has 50 hp left, the last by hp though its
        // status is that of a standing monster. Either one has to be enough.
        mob->status = c.status;
        mob->hp = c.hp;
        me()->mobFocus = mob;
        screen()->doTouchQuickSlot(1);
        screen()->doFire();
        EXPECT_TRUE(attacks().empty()) << id;
        EXPECT_EQ(mob->status, c.status) << id;
        // The refused attack must not start the cooldown either.
        EXPECT_TRUE(me()->mQuickslot[1]->canUse()) << id;
        me()->mobFocus = nullptr;
    }
}

// One waiting to return stands unseen at its spawn point.
TEST_F(Combat, ATapWhereAMonsterWaitsToReturnLeavesTheAimAndTheCharacterAlone) {
    const Ref<Mob> target = focusMonster();
    const Ref<Mob> buried = addMonster(10, kFar);
    buried->status = Mob::MA_INHELL;
    // Left without a name so that a tap which did aim at it would ask for its details and be
    // noticed.
    buried->mobName.clear();
    SentMessages::take();
    tapMonster(*buried);
    EXPECT_EQ(me()->mobFocus, target);
    EXPECT_NE(me()->statusMe, Char::A_RUN);
    EXPECT_TRUE(SentMessages::take(Cmd::REQUEST_MONSTER_INFO).empty());
}

TEST_F(Combat, AnAnimationOutsideTheTableStillAttacks) {
    focusMonster();
    // An effect number with no animation behind it must not hold back the attack request.
    me()->mQuickslot[0]->ideff = 5000;
    tap(*hud()->bntAttack);
    EXPECT_EQ(attacks().size(), 1U);
}

TEST_F(Combat, TheFlagsDecideBetweenAttackAndContact) {
    const Ref<Char> player = addPlayer(5, kBeside);
    tapFigure(*player);
    ASSERT_EQ(me()->charFocus, player);
    EXPECT_EQ(SentMessages::take(Cmd::PLAYER_INFO), std::vector{bytes({0, 5})});

    const struct {
        std::int8_t own, other;
        // A flag of 0 on the other side is attacked even by a character with -1. Two different
        // flags such as 1 and 2 fight, while equal ones such as 2 and 2, or -1 against 3, lead to
        // the contact window.
        bool attacks;
    } cases[] = {{-1, -1, false}, {2, 2, false}, {-1, 3, false}, {-1, 0, true}, {0, 0, true}, {1, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + " against " + std::to_string(c.other));
        me()->typePk = c.own;
        player->typePk = c.other;
        Clock::advance(1);
        screen()->doTouchQuickSlot(0);
        EXPECT_EQ(attacks().size(), c.attacks ? 1U : 0U);
        EXPECT_EQ(iconBar()->indexpICon, c.attacks ? MenuIcon::kNone : MenuIcon::kContact);
        // An open contact window would carry its icon index into the next case.
        iconBar()->closeWindows();
    }
}

TEST_F(Combat, ATapOnTheContactPopUpLeavesTheWorldAlone) {
    const Ref<Char> player = addPlayer(5, kNear);
    const Ref<Char> behind = addPlayer(6, kStartX - 120);
    me()->charFocus = player;
    // With no flags set, Return on a focused player opens the contact window and not a fight.
    press(HostKey::Return);
    ASSERT_TRUE(iconBar()->contact);
    tapFigure(*behind);
    EXPECT_EQ(me()->charFocus, player);
}

TEST_F(Combat, FirePicksUpTheTappedItem) {
    const Ref<ItemMap> item = addGroundItem(33, kFar);
    tick();
    // The item is drawn up and to the left of its map point, so the tap is moved by the same
    // amount.
    tapWorld(item->x - 7, item->y - 14);
    ASSERT_EQ(me()->itemFocus, item);
    tap(*hud()->bntAttack);
    EXPECT_EQ(roomServer.takeRequests(RoomCommands::PICK_REMOVE_ITEM).size(), 1U);
}

TEST_F(Combat, ANonPlayerCharacterWinsTheTapAndTalks) {
    addMonster(9, kBeside);
    // A figure without a template stands at the same spot and has to be passed over, as does the
    // monster.
    addNpc(2, kBeside)->template_ = nullptr;
    const Ref<Npc> npc = addNpc(3, kBeside);
    tapWorld(kBeside, kFloorY - 10);
    ASSERT_EQ(me()->npcFocus, npc);

    // Closes any menu first, so that an open one afterwards is surely the result of this touch.
    // Gives its first entry, or null when no menu came up.
    const auto button = [] {
        GameCanvas::menu->showMenu = false;
        screen()->doTouchQuickSlot(4);
        return GameCanvas::menu->showMenu ? GameCanvas::menu->menuItems.firstElement() : nullptr;
    };
    EXPECT_EQ(button()->caption, "OK");

    // The 3 is the villager's id, which ties the quest to the one being talked to and changes the
    // first entry from a greeting to the quest list.
    Quest::listUnReceiveQuest.addElement(
        makeRef<Quest>(1, true, "Turnips", 3, "Help!", Quest::Q_TALK, "", "0/0/0", ""));
    const Ref<Command> quests = button();
    EXPECT_EQ(quests->caption, "Nhiệm vụ");
    EXPECT_EQ(npc->typeNV, Npc::kGivesQuest);
    GameCanvas::menu->showMenu = false;
    quests->performAction();
    EXPECT_TRUE(GameCanvas::menu->showMenu);

    // A zone sign shows no menu at all; touching it asks the server for the list of regions.
    npc->template_->typeKhu = NpcTemplate::kZoneSign;
    EXPECT_FALSE(button());
    EXPECT_EQ(SentMessages::take(Cmd::REQUEST_REGION).size(), 1U);
}

TEST_F(Combat, AVillagerNoQuestNamesJustGreets) {
    // Neither quest names this villager: the first gives no villager at all and the second belongs
    // to 3. Id 0 makes the check strict, since an id left at 0 would match it.
    const Ref<Npc> npc = addNpc(0, kBeside);
    me()->npcFocus = npc;
    Quest::vecQuestDoing_Sub.addElement(makeRef<Quest>(1, false, "Turnips", "", Quest::Q_NHAT_ITEM, "", 3,
                                                       Array<std::int16_t>{}, Array<std::int16_t>{},
                                                       Array<std::int16_t>{}, Quest::TYPE_ITEM, "0/0/0", ""));
    Quest::vecQuestFinish.addElement(makeRef<Quest>(2, true, "Beets", 3, "Thanks", "", ""));
    screen()->doFire();
    ASSERT_TRUE(GameCanvas::menu->showMenu);
    EXPECT_EQ(GameCanvas::menu->menuItems.firstElement()->caption, "OK");
    EXPECT_EQ(npc->typeNV, Npc::kNoQuest);
}

TEST_F(Combat, TheTapThatShutsAVillagersWordsNeitherFightsNorDrinks) {
    // Low health and a potion in the bag, so that a tap reaching the potion button would have
    // something to do.
    me()->cHP = 10;
    addBagItem(3, kHealthPotion);
    const Ref<Mob> mob = addMonster(9, kFar);
    const Ref<Npc> npc = addNpc(3, kBeside);
    const struct {
        const char* name;
        std::function<void()> tapUnder;
    } cases[] = {{"monster", [&] { tapMonster(*mob); }}, {"potion button", [this] { tap(*hud()->btnUseHp); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        me()->npcFocus = npc;
        screen()->doFire();
        ASSERT_TRUE(GameCanvas::menu->showMenu);
        c.tapUnder();
        // Enough time for a run or an attack to show if the tap had gone through to the world.
        tick(30);
        EXPECT_FALSE(GameCanvas::menu->showMenu);
        EXPECT_FALSE(me()->mobFocus.lock());
        EXPECT_NE(me()->statusMe, Char::A_RUN);
        EXPECT_TRUE(attacks().empty());
        EXPECT_EQ(SentMessages::take(Cmd::ITEM), std::vector<Bytes>{});
    }
}

TEST_F(Combat, TalkingThroughASkillButtonMakesItsSkillTheNextAttacks) {
    me()->npcFocus = addNpc(3, kBeside);
    screen()->doTouchQuickSlot(1);
    EXPECT_TRUE(GameCanvas::menu->showMenu);
    // The skill is remembered for the next attack, although this touch spent nothing.
    EXPECT_EQ(screen()->changeKillID, kFireBolt);
    EXPECT_TRUE(me()->mQuickslot[1]->canUse()) << "no cooldown without a monster";
    EXPECT_TRUE(attacks().empty());
}

TEST_F(Combat, TheDeadAreAskedWhereToRevive) {
    // A tap on oneself while alive brings up no dialog.
    tapFigure(*me());
    EXPECT_FALSE(GameCanvas::currentDialog);

    me()->cHP = 0;
    me()->statusMe = Char::A_DEAD;
    tapFigure(*me());
    ASSERT_TRUE(GameCanvas::currentDialog);
    GameCanvas::currentDialog->left->performAction();
    // The first answer closed the dialog. While dead, the attack button asks the same question
    // again and does not fight.
    tap(*hud()->bntAttack);
    ASSERT_TRUE(GameCanvas::currentDialog);
    GameCanvas::currentDialog->right->performAction();
    // Left sends 1 and right sends 0, in the order they were pressed.
    EXPECT_EQ(SentMessages::take(Cmd::COME_HOME_DIE), (std::vector{bytes({1}), bytes({0})}));
}

}  // namespace
