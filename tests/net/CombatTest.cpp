/*
 * Checks what the client makes of combat messages: blows, deaths, revivals, duels and skill lists.
 * A blow does two separate things, which the tests tell apart: it sets the numbers of those it
 * hits, and it may act out the attacker's skill. The numbers count even if the attacker is absent,
 * while the animation depends on who struck and on the skill. Later tests cover the windows, the
 * dialog and the quick slots that such messages touch.
 */
#include "app/GameCanvas.h"
#include "core/Music.h"
#include "core/Rms.h"
#include "game/QuickSlot.h"
#include "game/hud/MenuIcon.h"
#include "net/IncomingFixture.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "ui/Command.h"
#include "ui/dialog/Dialog.h"
#include "windows/screens/FlagScreen.h"
#include "world/skill/SkillTemplate.h"
#include "world/skill/SkillTemplates.h"

using testing::ElementsAre;

namespace {

// Adds a shorthand for a player's blow on the fixture's monster. After the two ids come the
// monster's remaining hp, the attacker's remaining MP (33), the damage, the skill and the index in
// GameScr::sks of the animation.
class IncomingCombat : public IncomingFixture {
protected:
    static void hitMonster(int attacker, int hp, int damage, int skill = 1) {
        receive(Cmd::ATTACK, {0, 0, i16(attacker), i16(kMob), i32(hp), i32(33), i32(damage), skill, 1});
    }
};

TEST_F(IncomingCombat, AMonsterHitsOnlyThePlayerItNames) {
    // The first message names an absent victim and the second an unknown monster, so the HP stays
    // at 50.
    receive(Cmd::ATTACK, {1, i16(kMob), i16(kAbsent), i32(1), i32(49)});
    receive(Cmd::ATTACK, {1, i16(kMob + 1), i16(kOwn), i32(1), i32(49)});
    EXPECT_EQ(own->cHP, 50);

    // The own character is hit even when it is missing from the list, so it has to be found in
    // another way than the other players.
    GameScr::vCharInMap.removeElement(own);
    receive(Cmd::ATTACK, {1, i16(kMob), i16(kOwn), i32(42), i32(8)});
    EXPECT_EQ(std::tuple(own->cHP, mob->dame, mob->dir, mob->status), std::tuple(42, 8, -1, Mob::MA_ATTACK));
    EXPECT_EQ(mob->cFocus, own);
    EXPECT_THAT(takeFlyTexts(), ElementsAre("-8 200,348"));
}

TEST_F(IncomingCombat, TheOwnBlowIsNotActedOutAgain) {
    hitMonster(kOwn, 100, 0);
    // The MP is taken from the message, but the monster keeps walking, since a blow with no damage
    // counts as a miss.
    EXPECT_EQ(std::tuple(own->cMP, mob->status), std::tuple(33, Mob::MA_WALK));
    EXPECT_FALSE(own->skillPaint);

    // The hp of -5 is stored as 0, and the monster dies.
    hitMonster(kOwn, -5, 105);
    EXPECT_EQ(std::tuple(own->cdame, mob->hp, mob->status), std::tuple(105, 0, Mob::MA_DEADFLY));
    EXPECT_THAT(takeFlyTexts(), ElementsAre("miss 250,313", "-105 250,313"));
}

TEST_F(IncomingCombat, AnotherPlayersBlowIsActedOutIfItsSkillIsKnown) {
    // The last skill number still changes the monster's numbers but paints nothing. One number
    // lower, the skill is acted out with animation 1.
    hitMonster(kOther, 80, 20, GameScr::sks.size() - 1);
    // The attacker at 300 turns left, towards the monster at 250.
    EXPECT_EQ(std::tuple(mob->hp, mob->status, other->cdir), std::tuple(80, Mob::MA_INJURE, -1));
    EXPECT_EQ(mob->injureBy, other);
    EXPECT_FALSE(other->skillPaint);

    hitMonster(kOther, 60, 20, GameScr::sks.size() - 2);
    EXPECT_EQ(other->skillPaint, GameScr::sks[1]);
    EXPECT_EQ(Music::currentSound, Music::SKILL2);
}

TEST_F(IncomingCombat, OnlyABlowOnAMonsterSoundsBeforeItsAnimation) {
    // An index that no animation has makes the handling fail at that point, so a sound heard by
    // then must have come before it.
    constexpr int kNoAnimation = -1;
    const struct {
        const char* name;
        Payload payload;
        int sound;
    } cases[] = {
        {"on a monster", {0, 0, i16(kOther), i16(kMob), i32(60), i32(33), i32(20), 1, kNoAnimation}, Music::SKILL2},
        {"on characters", {0, 1, i16(kOther), i32(12), 1, i16(kOwn), i32(41), i32(9), 0, kNoAnimation}, Music::RUN},
    };
    for (const auto& c : cases) {
        Log::forgetFailures();
        // A known sound is set first: if it is still RUN afterwards, the message failed before it
        // played one.
        Music::currentSound = Music::RUN;
        receiveFaulty(Cmd::ATTACK, c.payload);
        EXPECT_EQ(Music::currentSound, c.sound) << c.name;
    }
}

TEST_F(IncomingCombat, AnAbsentPlayersBlowLeavesTheOwnCharacterAlone) {
    hitMonster(kAbsent, 80, 20);
    receive(Cmd::ATTACK, {0, 1, i16(kAbsent), i32(1), 1, i16(kOther), i32(45), i32(5), 1, 1});
    // The victims get their numbers although the attacker is absent. The own character keeps MP 50
    // and damage 0, so it is not taken for the attacker.
    EXPECT_EQ(std::tuple(mob->hp, other->cHP, own->cMP, own->cdame), std::tuple(80, 45, 50, 0));
    EXPECT_FALSE(own->mobFocus || own->skillPaint);
    // Lets the map run on after blows whose attacker is not there.
    tick(20);
}

TEST_F(IncomingCombat, AnUnknownVictimInTheMiddleIsSkipped) {
    const Ref<Char> third = addPlayer(10, 300);
    // Each victim is an id, the remaining HP and the damage. The absent one's 1 and 2 must still
    // be read, or the third victim would get the wrong numbers.
    receive(Cmd::ATTACK, {0, 1, i16(kOther), i32(12), 3, i16(kOwn), i32(41), i32(9), i16(kAbsent), i32(1), i32(2),
                          i16(10), i32(43), i32(7), 0, 1});
    EXPECT_EQ(std::tuple(other->cMP, own->cHP, third->cHP), std::tuple(12, 41, 43));
    EXPECT_THAT(takeFlyTexts(), ElementsAre("-9 200,348", "-7 300,348"));
    EXPECT_EQ(other->skillPaint, GameScr::sks[1]);
}

TEST_F(IncomingCombat, AMonsterIsNamedDiesAndGivesExperience) {
    own->mobFocus = mob;
    receive(Cmd::REQUEST_MONSTER_INFO, {i16(kMob), "Boar", i32(300), i32(200)});
    EXPECT_EQ(std::tuple(mob->mobName, mob->maxHp, mob->hp), std::tuple("Boar", 300, 200));

    // In DIE a leading 1 names a monster and 0 a player.
    receive(Cmd::DIE, {1, i16(kMob)});
    receive(Cmd::XP_CHAR, {i16(kOwn), i32(120)});
    EXPECT_EQ(std::tuple(mob->hp, mob->status), std::tuple(0, Mob::MA_DEADFLY));
    EXPECT_FALSE(own->mobFocus);
    EXPECT_THAT(takeFlyTexts(), ElementsAre("+120exp 200,353"));
}

// The two servers' reports travel apart: the killing blow's may come after the death notice.
TEST_F(IncomingCombat, ABlowReportedAfterTheDeathLeavesTheAimToTheLiving) {
    receive(Cmd::DIE, {1, i16(kMob)});
    hitMonster(kOwn, 0, 105);
    // The late blow turns the aim back to the dead monster, which is the state this test needs.
    ASSERT_EQ(own->mobFocus, mob);
    // The dead monster now stands right at the player, nearer than the living one 20 away, so
    // distance alone would pick the wrong one.
    mob->x = own->cx;
    const Ref<Mob> living = addMonster(kMob + 1, own->cx + 20);
    tick();
    EXPECT_EQ(own->mobFocus, living);
}

TEST_F(IncomingCombat, OnlyTheOwnDeathClosesTheWindowsAndBothRevive) {
    // Opens the character window, so that there is something for the own death to close.
    iconBar()->iconChar->performAction();
    receive(Cmd::DIE, {0, i16(kOther)});
    EXPECT_TRUE(GameScr::isBag && other->isDead());
    receive(Cmd::DIE, {0, i16(kOwn)});
    EXPECT_FALSE(GameScr::isBag || MenuIcon::isShowTab);
    EXPECT_EQ(std::tuple(own->cHP, own->statusMe), std::tuple(0, Char::A_DEAD));

    // A leading 0 means the own character and needs no id; with 1 the id of another player
    // follows. Then come HP and MP.
    receive(Cmd::COME_HOME_DIE, {0, i16(70), i16(30)});
    receive(Cmd::COME_HOME_DIE, {1, i16(kOther), i16(60), i16(20)});
    EXPECT_EQ(std::tuple(own->statusMe, own->cHP, own->cMP), std::tuple(Char::A_FALL, 70, 30));
    EXPECT_EQ(std::tuple(other->statusMe, other->cHP, other->cMP), std::tuple(Char::A_FALL, 60, 20));
}

TEST_F(IncomingCombat, ADuelIsAcceptedForItsChallengerAndFlagsChange) {
    receive(Cmd::COMPETED_ATTACK, {0, i16(kOther), "Fight?"});
    EXPECT_EQ(dialogText(), "Fight?");
    GameCanvas::currentDialog->left->performAction();
    // The answer is a 1 followed by the challenger's id in two bytes, high byte first.
    EXPECT_THAT(SentMessages::take(Cmd::COMPETED_ATTACK), ElementsAre(bytes({1, 0, kOther})));

    receive(Cmd::STATUS_ATTACK, {i16(kOther), 4});
    // Only a change of the own flag sets the time in FlagScreen.
    EXPECT_EQ(std::tuple(other->typePk, FlagScreen::time), std::tuple(4, 0));
    receive(Cmd::STATUS_ATTACK, {i16(kOwn), 5});
    EXPECT_EQ(std::tuple(own->typePk, FlagScreen::time), std::tuple(5, Clock::now()));
}

using IncomingSkills = IncomingFixture;

TEST_F(IncomingSkills, AListFillsTheTemplatesAndTheFirstSlot) {
    receive(Cmd::SKILL_CHAR, {i16(2), skillTemplate(3), skillTemplate(1)});
    const Ref<SkillTemplate> s = SkillTemplates::get(1);
    EXPECT_EQ((std::vector<int>{s->iconId, s->iconTron, s->typeskill, s->ntarget, s->typebuffSkill, s->subeff, s->range,
                                s->ideff}),
              (std::vector{2, 845, 3, 4, 5, 6, 60, 1}));
    EXPECT_EQ((std::vector<int>{s->levelChar[1], s->mphao[1], s->cooldown[1], s->timebuffSkill[1], s->pcSubEffAppear[1],
                                s->tExistSubEff[1], s->usehp[1], s->usemp[1], s->ntargetlv[1], s->rangelv[1],
                                s->dame[1], s->levelChar[0]}),
              (std::vector{30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 10}));
    // Skill 3 takes the first slot because it comes first in the list, not because of its number;
    // the second slot keeps its skill.
    EXPECT_EQ(Rms::loadRMS("quickslot"), bytes({3, kFireBolt, -1, -1, -1}));

    // Without a template 0, the empty list has nothing to put in the first slot, which must keep
    // skill 3.
    SkillTemplates::hSkilltemplate.remove(0);
    receive(Cmd::SKILL_CHAR, {i16(0)});
    EXPECT_EQ(own->mQuickslot[0]->idSkill, 3) << "an empty list names skill 0, and there is none";
}

TEST_F(IncomingSkills, ThePlayersSlotsSurviveAListAndLevelsAreCapped) {
    // Slots saved earlier win over the list: skill 1 stays in the third slot, and the first skill
    // of the list does not push it out.
    Rms::saveRMS("quickslot", bytes({0, -1, 1, -1, -1}));
    receive(Cmd::SKILL_CHAR, {i16(2), skillTemplate(0), skillTemplate(1)});
    // Skill 1 is reported at level 7, but its template has only the levels 0 and 1, so it ends at
    // 1.
    receive(Cmd::CHAR_SKILL_STUDIED, {i16(2), 1, i16(0), i16(7), 0, i16(0), i16(0)});
    EXPECT_EQ(own->mQuickslot[2]->idSkill, 1);
    EXPECT_EQ(std::tuple(SkillTemplates::get(1)->level, QuickSlot::idSkillCoBan), std::tuple(1, 1));
}

}  // namespace
