#include <set>

#include "Terrain.h"
#include "core/Rms.h"
#include "graphics/Image.h"
#include "world/effect/Effect2.h"
#include "world/effect/ServerEffect.h"

class MobTest : public Terrain {
protected:
    static constexpr int kHome = 300;

    static int until(const Ref<Mob>& mob, int status) {
        return stepUntil([&] { return mob->status == status; });
    }
};

TEST_F(MobTest, MonstersPaceAroundHomeAndTheDummyStands) {
    const Ref<Mob> mob = addMonster(kHome);
    const Ref<Mob> dummy = addMonster(kHome, kFloor, Mob::type_MOCNHAN);
    // As on map entry, which comes after the monsters.
    Mob::arrMobTemplate.clear();
    std::set<int> places;
    for (int i = 0; i < 200; ++i) {
        step();
        places.insert(mob->x);
    }
    EXPECT_EQ(Spot(*places.begin(), *places.rbegin()), Spot(kHome - 21, kHome + 21));
    EXPECT_EQ(Spot(dummy->x, dummy->y), Spot(kHome, kFloor - 10));
    EXPECT_EQ(Spot(mob->w, mob->h), Spot(48, 34)) << "the size of its last picture";
    dummy->paint(blank());
    EXPECT_NE(pixel(2 * dummy->x, 2 * dummy->y), 0);
}

TEST_F(MobTest, AMissingImageSetIsRequestedOnceAndShownWhenItArrives) {
    const Ref<Mob> mob = addMonster(kHome, kFloor, 5000);
    addMonster(kHome, kFloor, 5000);
    // Set 5001 came in an earlier session, under the names that the image handler gives its frames.
    for (int frame = 1; frame <= 7; ++frame) Rms::saveRMS("x2mapobject5001_" + std::to_string(frame), bytes({1}));
    addMonster(kHome, kFloor, 5001);
    step(20);
    mob->paint(blank());
    EXPECT_EQ(SentMessages::take(Cmd::REQUEST_IMAGE), std::vector{bytes({1, 0, 0, 0x13, 0x88})});

    Image::listImgLoad.put("/mob/5000/_1.png", picture(0x00AA00, 10, 20));
    step(16);
    mob->paint(blank());
    EXPECT_EQ(Spot(mob->w, mob->h), Spot(10, 20));
    EXPECT_EQ(findColour(0x00AA00), Spot(mob->x - 5, mob->y - 10));
}

TEST_F(MobTest, AnAttackHurtsAtOnceOnlyAtCloseRange) {
    for (const int distance : {23, 24}) {
        const Ref<Mob> mob = addMonster(kStartX + distance);
        mob->setAttack(me);
        mob->update();
        EXPECT_EQ(std::exchange(me->isInjure, 0) > 0, distance == 23);
        EXPECT_EQ(mob->dir, -1);
        EXPECT_EQ(GameScr::veffClient.size(), 1);
        GameScr::veffClient.removeAllElements();
        EXPECT_EQ(until(mob, Mob::MA_STANDWAIT), 1);
        EXPECT_EQ(until(mob, Mob::MA_WALK), 12);
    }
}

TEST_F(MobTest, AKindOfThreePicturesStrikesOnlyOnContact) {
    constexpr int kThreePictures = 5000;
    const auto kind = makeRef<MobTemplate>();
    for (int i = 0; i < 3; ++i) kind->imgs[i] = picture(0x00AA00, 10, 20);
    Mob::arrMobTemplate.put(kThreePictures, kind);
    // The monster stands 10 px above its target.
    const struct {
        int distance;
        bool hurtsAtOnce;
    } cases[] = {{11, true}, {15, false}};
    for (const auto& c : cases) {
        const Ref<Mob> mob = addMonster(kStartX + c.distance, kFloor, kThreePictures);
        mob->setAttack(me);
        mob->update();
        EXPECT_EQ(std::exchange(me->isInjure, 0) > 0, c.hurtsAtOnce) << c.distance;
        if (c.hurtsAtOnce) continue;
        GameScr::veffClient.removeAllElements();
        // The hit shows when the attack runs out.
        EXPECT_EQ(stepUntil([&] { return me->isInjure > 0; }), 12);
    }
}

TEST_F(MobTest, AnAttackWithoutATargetEndsQuietly) {
    const Ref<Mob> mob = addMonster(kHome);
    mob->setAttack(nullptr);
    EXPECT_GT(until(mob, Mob::MA_WALK), 0);
    EXPECT_TRUE(GameScr::veffClient.empty());
}

TEST_F(MobTest, SomebodyWhoLeftBeforeTheAttackStepIsStillShotAt) {
    setEffect(ServerEffect::kHit, 1);
    const Ref<Mob> mob = addMonster(kHome);
    Ref<Char> player = addPlayer(kHome + 100);
    mob->setAttack(player);
    GameScr::vCharInMap.removeElement(player);
    player = nullptr;

    step();
    ASSERT_EQ(GameScr::veffClient.size(), 1);
    EXPECT_GT(stepUntil([] { return GameScr::veffClient.empty(); }), 0);
    EXPECT_EQ(Effect2::vEffect2.size(), 1) << "the spark";
}

TEST_F(MobTest, AnInterruptedAttackStillShowsItsHit) {
    const Ref<Mob> mob = addMonster(kHome);
    mob->setAttack(me);
    mob->setInjure();
    step();
    EXPECT_GT(me->isInjure, 0);
}

TEST_F(MobTest, AHitKnocksItBackThenItTurnsOnTheAttacker) {
    const Ref<Mob> mob = addMonster(kHome);
    step();
    for (const auto& [attackerX, status] : {Spot(kHome - 24, Mob::MA_WALK), Spot(kHome - 23, Mob::MA_STANDWAIT)}) {
        me->cx = attackerX;
        mob->setInjure();
        mob->injureBy = me;
        step(11);
        EXPECT_EQ(mob->x, kHome + 20);
        step();
        EXPECT_EQ(Spot(mob->x, mob->dir), Spot(kHome, -1));
        EXPECT_EQ(mob->status, status);
    }
}

TEST_F(MobTest, AKilledMonsterFliesOffBouncesAndVanishes) {
    const Ref<Mob> mob = addMonster(kHome);
    mob->setInjure();
    mob->injureBy = me;
    mob->hp = 0;
    EXPECT_EQ(until(mob, Mob::MA_DEADFLY), 12);
    mob->setInjure();
    const int x = mob->x;
    step();
    EXPECT_EQ(Spot(mob->x, mob->y), Spot(x + 8, kFloor - 14));
    stepUntil([&] { return mob->p3 > 0; });
    EXPECT_EQ(mob->p1, -4);
    ASSERT_GT(until(mob, Mob::MA_INHELL), 15);
    EXPECT_EQ(Spot(mob->x, mob->y), Spot(kHome, kFloor - 10));
}
