#include "Terrain.h"
#include "graphics/Image.h"
#include "world/effect/EffectKill.h"
#include "world/effect/FrameImage.h"
#include "world/effect/ServerEffect.h"

class EffectTest : public Terrain {
protected:
    static int ticksUntilOver() {
        return stepUntil([] { return Effect2::vEffect2.empty() && GameScr::veffClient.empty(); });
    }
    Ref<EffectKill> shootFrom(int x, int y, int kind = EffectKill::kHoming, const Ref<Char>& target = {}) const {
        const auto mob = makeRef<Mob>(0, 1, 1, 1, x, y + 10, 0, 0, 0, 0, 1);
        mob->dir = -1;
        auto shot = makeRef<EffectKill>(kind, mob, target ? target : me, 0);
        GameScr::veffClient.addElement(shot);
        return shot;
    }
};

TEST_F(EffectTest, AnEffectPlaysItsPassesOrForEverAndAnUnknownOneNever) {
    setEffect(1, 4);
    for (const auto& [passes, ticks] : {Spot(3, 12), Spot(0, 4), Spot(-1, 4)}) {
        ServerEffect::addServerEffect(1, 0, 0, passes);
        EXPECT_EQ(ticksUntilOver(), ticks) << passes;
    }
    for (const int id : {-1, 0, 64}) {
        ServerEffect::addServerEffect(id, 0, 0, true);
        ServerEffect::addServerEffect(id, me, 1);
    }
    EXPECT_TRUE(Effect2::vEffect2.empty());
    ServerEffect::addServerEffect(1, 0, 0, true);
    EXPECT_EQ(ticksUntilOver(), -1);
}

TEST_F(EffectTest, AnEffectFollowsItsCharacterAndLeavesWithAnotherPlayer) {
    setEffect(1, 1, 5, 10, -10);
    ServerEffect::addServerEffect(1, me, 100);
    ServerEffect::addServerEffect(1, addPlayer(100), 100);
    GameScr::vCharInMap.removeAllElements();
    step(11);
    ASSERT_EQ(Effect2::vEffect2.size(), 1);

    const auto effect = Effect2::vEffect2.firstElement().as<ServerEffect>();
    effect->dir = -1;
    me->moveMainChar(50, 60);
    effect->paint(blank());
    EXPECT_EQ(findImage(5), Spot(38, 48));
}

TEST_F(EffectTest, ALevelShotFliesStraightToWhereTheTargetStood) {
    const Ref<EffectKill> shot = shootFrom(kStartX + 100, kFloor - 28);
    EXPECT_EQ(Spot(shot->x, shot->y), Spot(kStartX + 94, kFloor - 28 - 45));
    me->cx = 600;
    EXPECT_EQ(ticksUntilOver(), 15);
    EXPECT_EQ(shot->x, kStartX + 4);
    EXPECT_GT(me->isInjure, 0);
}

TEST_F(EffectTest, AHomingShotFindsItsTargetOrHitsAfter60Ticks) {
    for (const int x : {kStartX - 100, kStartX + 100}) {
        const Ref<EffectKill> shot = shootFrom(x, kFloor - 29);
        EXPECT_THAT(ticksUntilOver(), testing::AllOf(testing::Gt(0), testing::Lt(40))) << x;
        EXPECT_NEAR(shot->x, me->cx, 15);
        EXPECT_NEAR(shot->y, me->cy, 15);
    }
    shootFrom(5000, 0);
    EXPECT_EQ(ticksUntilOver(), 61);
    shootFrom(0, 0, 2);
    EXPECT_EQ(ticksUntilOver(), 201) << "an unknown kind only runs out";
}

TEST_F(EffectTest, AHomingShotAtSomebodyWhoLeavesSparksWhereTheyStood) {
    setEffect(ServerEffect::kHit, 1);
    Ref<Char> player = addPlayer(kStartX + 100);
    const Spot stood = spotOf(player);
    const Ref<EffectKill> shot = shootFrom(kStartX, kFloor - 60, EffectKill::kHoming, player);
    step();
    GameScr::vCharInMap.removeElement(player);
    player = nullptr;

    EXPECT_THAT(stepUntil([] { return GameScr::veffClient.empty(); }), testing::AllOf(testing::Gt(0), testing::Lt(40)));
    ASSERT_EQ(Effect2::vEffect2.size(), 1);
    const auto spark = Effect2::vEffect2.firstElement().as<ServerEffect>();
    EXPECT_EQ(Spot(spark->x, spark->y), Spot(shot->x, shot->y));
    EXPECT_NEAR(spark->x, stood.first, 15);
}

TEST_F(EffectTest, AShotWithoutFramesIsRemoved) {
    const Ref<EffectKill> shot = shootFrom(0, 0);
    shot->paint(blank());
    EXPECT_EQ(GameScr::veffClient.size(), 1);
    shot->fraImgEff = makeRef<FrameImage>(999, 14, 14);
    shot->paint(blank());
    EXPECT_TRUE(GameScr::veffClient.empty());
}

TEST_F(EffectTest, AStripDropsItsPartialFrame) {
    Image::listImgLoad.put("/eff/g999.png", picture(0x00AA00, 8, 29));
    FrameImage strip(999, 8, 10);
    for (const int frame : {-1, 0, 1, 2}) {
        strip.drawFrame(frame, 5, 6, 0, 0, blank());
        EXPECT_EQ(findColour(0x00AA00).has_value(), frame == 0 || frame == 1) << frame;
    }
}
