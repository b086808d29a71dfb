#include "Terrain.h"
#include "game/QuickSlot.h"
#include "windows/chat/ChatPopup.h"
#include "world/item/ItemMap.h"
#include "world/npc/Npc.h"
#include "world/skill/SkillTemplates.h"

class FocusTest : public Terrain {
protected:
    static Ref<ItemMap> addItem(int x) {
        GameScr::vItemMap.addElement(makeRef<ItemMap>(1, 1, x, kFloor));
        return GameScr::vItemMap.lastElement();
    }
    static Ref<Npc> addNpc(int x, int templateId = 1) {
        auto npc = makeRef<Npc>(x, kFloor + 20, templateId, 0);
        npc->template_ = makeRef<NpcTemplate>();
        npc->template_->npcTemplateId = templateId;
        GameScr::vNpc.addElement(npc);
        return npc;
    }
    Ref<SkillTemplate> holdSkill(std::int8_t levels) const {
        auto skill = makeRef<SkillTemplate>(-5, "", 0, 0, 0, 0, 0, 0, "");
        skill->khoitaoLevel(levels);
        SkillTemplates::add(skill);
        me->mQuickslot[0]->idSkill = -5;
        return skill;
    }
};

TEST_F(FocusTest, TheReachFollowsTheFirstSkillsLevel) {
    EXPECT_EQ(me->getdxSkill(), 0);
    holdSkill(0);
    EXPECT_EQ(me->getdxSkill(), 0) << "no levels";
    const Ref<SkillTemplate> skill = holdSkill(2);
    skill->rangelv = {2, 3};
    for (const auto& [level, reach] : {Spot(-1, 2), Spot(1, 3), Spot(2, 2)}) {
        skill->level = level;
        EXPECT_EQ(me->getdxSkill(), reach) << level;
    }
}

TEST_F(FocusTest, MonstersAreFoundWithinReachAndAskedAboutOnce) {
    holdSkill(1)->rangelv = {2};
    const Ref<Mob> mob = addMonster(0);
    const struct {
        int dx, dy;
        bool found;
    } cases[] = {{120, 0, true}, {121, 0, false}, {-120, -120, true}, {0, 31, false}, {0, 30, true}, {0, -121, false}};
    for (const auto& c : cases) {
        mob->x = kStartX + c.dx;
        mob->y = kFloor + c.dy;
        me->searchFocus();
        EXPECT_EQ(me->mobFocus == mob, c.found) << c.dx << ", " << c.dy;
    }
    EXPECT_EQ(SentMessages::take(Cmd::REQUEST_MONSTER_INFO).size(), 1U);
}

TEST_F(FocusTest, TheNearestWinsAMonsterOnATieAndThenKeepsTheFocus) {
    addMonster(kStartX - 31);
    const Ref<Mob> mob = addMonster(kStartX + 30);
    const Ref<ItemMap> item = addItem(kStartX - 30);
    me->searchFocus();
    EXPECT_TRUE(me->mobFocus == mob && !me->itemFocus);
    ++item->x;
    me->searchFocus();
    EXPECT_TRUE(me->mobFocus == mob && !me->itemFocus);

    me->clearAllFocus();
    me->searchFocus();
    mob->x = kStartX;
    me->searchFocus();
    EXPECT_TRUE(me->itemFocus == item && !me->mobFocus);
}

TEST_F(FocusTest, ADeadMonsterGivesWayToItsLoot) {
    const Ref<Mob> mob = addMonster(kStartX);
    me->searchFocus();
    mob->startDie();
    const Ref<ItemMap> loot = addItem(kStartX + 40);
    me->searchFocus();
    EXPECT_TRUE(me->itemFocus == loot && !me->mobFocus);
}

TEST_F(FocusTest, WhatHasLeftTheMapLosesTheFocus) {
    const auto check = [this](auto& focus, auto target, auto& list) {
        focus = target;
        me->searchFocus();
        EXPECT_TRUE(focus);
        list.removeElement(target);
        me->searchFocus();
        EXPECT_FALSE(focus);
    };
    check(me->mobFocus, addMonster(kStartX), GameScr::vMob);
    check(me->itemFocus, addItem(kStartX), GameScr::vItemMap);
    check(me->npcFocus, addNpc(kStartX), GameScr::vNpc);
    check(me->charFocus, addPlayer(kStartX), GameScr::vCharInMap);
}

TEST_F(FocusTest, NonPlayerCharactersNeedATemplateAndLoseTheirBubbleWithTheFocus) {
    addNpc(kStartX)->template_ = nullptr;
    addNpc(kStartX)->statusMe = Char::A_HIDE;
    addNpc(kStartX + 21, Npc::KHU_VUC);
    const Ref<Npc> npc = addNpc(kStartX + 50);
    ChatPopup::addChatPopup("Hello", 100, npc);
    me->searchFocus();
    me->searchFocus();
    EXPECT_TRUE(me->npcFocus == npc && npc->chatPopup);
    npc->cx = kStartX + 81;
    me->searchFocus();
    EXPECT_FALSE(me->npcFocus || npc->chatPopup);

    // One that was aimed at by hand, and whose template went since.
    me->npcFocus = npc;
    npc->cx = kStartX;
    npc->template_ = nullptr;
    me->searchFocus();
    EXPECT_FALSE(me->npcFocus);
}

TEST_F(FocusTest, OnlyCharactersWithIdsBelowMinusOneAreChosenUnasked) {
    addPlayer(kStartX, kFloor, 5);
    addPlayer(kStartX, kFloor, -1);
    addPlayer(kStartX, kFloor, -9)->statusMe = Char::A_DEAD;
    addPlayer(kStartX + 50, kFloor, -2);
    const Ref<Char> nearer = addPlayer(kStartX + 40, kFloor, -3);
    me->searchFocus();
    EXPECT_TRUE(me->charFocus == nearer);
    EXPECT_EQ(SentMessages::take(Cmd::PLAYER_INFO), std::vector{bytes({-1, -2})});
}

TEST_F(FocusTest, TheCharacterAreaIsThatOfTheLastNonPlayerCharacterLookedAt) {
    const Ref<Char> player = addPlayer(kStartX + 50, kFloor, -2);
    addNpc(kStartX + 300, Npc::KHU_VUC);
    me->searchFocus();
    EXPECT_FALSE(me->charFocus) << "a zone sign's area is narrow";
    addNpc(kStartX + 300)->template_ = nullptr;
    me->searchFocus();
    EXPECT_TRUE(me->charFocus == player) << "a character without a template has the usual area";
}
