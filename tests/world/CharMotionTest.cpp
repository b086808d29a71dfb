/*
 * Moves characters tick by tick over a small terrain and checks position, state and the spot last
 * reported for the own character. A test lays tiles, puts a character into a state with a speed or
 * gives it a point to reach, then steps the world until something happens or records a field at
 * each tick. The expected numbers are whole pixels, with the start at x 200 and the floor at y
 * 192.
 */
#include "Terrain.h"
#include "account/RoomConnectionHandler.h"
#include "platform/Clock.h"
#include "world/effect/ServerEffect.h"
#include "world/map/Waypoint.h"
#include "world/skill/Arrow.h"

using testing::ElementsAre;

class CharMotionTest : public Terrain {
protected:
    void start(int status, int vx, int vy) const {
        me->statusMe = status;
        me->cvx = vx;
        me->cvy = vy;
        if (vx != 0) me->cdir = vx > 0 ? 1 : -1;
    }
    int until(int status) const {
        return stepUntil([&] { return me->statusMe == status; });
    }
    // The values of a field after each of the next ticks.
    std::vector<int> trace(int Char::*field, int ticks) const {
        // Each call moves the world on, so consecutive traces join up: in the jump test cy covers
        // ticks 1 to 6 and cf ticks 7 to 12.
        std::vector<int> values;
        for (; ticks > 0; --ticks) {
            step();
            values.push_back((*me).*field);
        }
        return values;
    }
    Spot reported() const { return {me->cxSend, me->cySend}; }
};

TEST_F(CharMotionTest, ARunDiesAwayAndIsReportedAfter40Pixels) {
    start(Char::A_RUN, 5, 0);
    // The speed drops by one a tick: 5 + 4 + 3 + 2 + 1 = 15 pixels, too few for a report.
    EXPECT_THAT(trace(&Char::cx, 5), ElementsAre(205, 209, 212, 214, 215));
    EXPECT_EQ(until(Char::A_STAND), 1);
    step();
    EXPECT_EQ(me->cxSend, kStartX);

    me->currentMovePoint = makeRef<MovePoint>(260, kFloor);
    stepUntil([this] { return me->cxSend != kStartX; });
    EXPECT_EQ(me->cxSend, 240);
    until(Char::A_STAND);
    EXPECT_EQ(me->cx, 260) << "it lets go 10 pixels early and slides the rest";
    EXPECT_FALSE(me->currentMovePoint);
}

TEST_F(CharMotionTest, AJumpRisesTurnsOverAndLandsWhereItBegan) {
    start(Char::A_JUMP, 0, -10);
    EXPECT_THAT(trace(&Char::cy, 6), ElementsAre(182, 173, 165, 158, 152, 147));
    EXPECT_THAT(trace(&Char::cf, 6), ElementsAre(9, 10, 11, 9, 12, 13));
    // Speeds 10 down to 5 raise the feet by 45 pixels to 147; 4, 3, 2 and 1 add 10, which puts the
    // top at 192 - 55 = 137.
    EXPECT_EQ(me->cyStartFall, 137);
    EXPECT_EQ(until(Char::A_STAND), 7);
    EXPECT_EQ(spotOf(me), Spot(kStartX, kFloor));
    EXPECT_EQ(reported(), spotOf(me));
}

TEST_F(CharMotionTest, WallsAndTheMapsEdgesHoldTheCharacter) {
    lay(TileMap::T_LEFT, {216, 0}, {216, kFloor - 1});
    lay(TileMap::T_RIGHT, {144, 0}, {144, kFloor - 1});
    // The character stops 11 pixels from a wall's face: 216 - 11 = 205 on the right and 144 + 24 +
    // 11 = 179 on the left, tiles being 24 wide. The last two cases end at the map's own limits,
    // 40 and 950.
    const struct {
        int status, x, vx, vy, stopsAt;
    } cases[] = {{Char::A_RUN, 200, 5, 0, 205},     {Char::A_RUN, 185, -5, 0, 179}, {Char::A_JUMP, 200, 3, -10, 205},
                 {Char::A_JUMP, 200, -3, -10, 179}, {Char::A_RUN, 45, -5, 0, 40},   {Char::A_RUN, 945, 5, 0, 950}};
    for (const auto& c : cases) {
        me->moveMainChar(c.x, kFloor);
        start(c.status, c.vx, c.vy);
        until(Char::A_STAND);
        EXPECT_EQ(spotOf(me), Spot(c.stopsAt, kFloor)) << "status " << c.status << " from " << c.x << " at " << c.vx;
    }
}

TEST_F(CharMotionTest, ACeilingEndsTheJump) {
    lay(TileMap::T_BOTTOM, {kStartX, 96}, {kStartX, 96});
    start(Char::A_JUMP, 0, -10);
    EXPECT_EQ(until(Char::A_FALL), 3);
    // An open jump is at 165 after three ticks as well; the tile, whose underside is at 96 + 24 =
    // 120, stops the fourth rise to 158.
    EXPECT_EQ(me->cy, 165);
}

TEST_F(CharMotionTest, OffALedgeItFallsAtMost20ATickToTheMapsBottom) {
    lay(TileMap::T_EMPTY, {216, kFloor}, {900, kFloor});
    start(Char::A_RUN, 6, 0);
    // x goes 206, 211, 215, 218, and 218 is the first past the edge at 216. The step that loses
    // the ground leaves the speed at 3.
    EXPECT_EQ(until(Char::A_FALL), 4);
    EXPECT_EQ(me->cvx, 3);
    EXPECT_THAT(trace(&Char::cvy, 25), testing::AllOf(testing::Contains(20), testing::Each(testing::Le(20))));
    ASSERT_GT(until(Char::A_STAND), 0);
    EXPECT_GE(me->cy + 4, TileMap::pxh);
}

TEST_F(CharMotionTest, AFallFromAJumpPassesFloorsAboveItsTop) {
    lay(TileMap::T_TOP, {kStartX, 96}, {kStartX, 120});
    me->cy = 100;
    // The top is recorded as 100, so the floor at 96 is passed and the one at 120 holds.
    me->setCharFallFromJump();
    until(Char::A_STAND);
    EXPECT_EQ(me->cy, 120);
}

TEST_F(CharMotionTest, TheTopOfAnOldJumpIsForgotten) {
    const std::function<void()> interruptions[] = {
        [this] { me->moveMainChar(kStartX, 70); },
        [this] {
            me->statusMe = Char::A_DEAD;
            step();
        },
    };
    for (const auto& interrupt : interruptions) {
        // A top of 400 lies below the floor at 192. Were it still remembered, the later fall from
        // 70 would go through that floor.
        me->cy = 400;
        me->setCharFallFromJump();
        interrupt();
        me->cy = 70;
        start(Char::A_FALL, 0, 0);
        until(Char::A_STAND);
        EXPECT_EQ(me->cy, kFloor);
    }
}

TEST_F(CharMotionTest, OnlyAFastFallIntoDeepWaterSwims) {
    lay(TileMap::T_WATERFLOW, {kStartX, 96}, {kStartX, 96});
    const struct {
        int depth, speed, status;
    } cases[] = {{9, 7, Char::A_WATERRUN}, {9, 6, Char::A_FALL}, {8, 7, Char::A_FALL}};
    for (const auto& c : cases) {
        // The tick moves by the old speed and then adds one: for 9 deep at 7, a start at 99 with
        // speed 6 ends at 105, 9 below the surface at 96, with speed 7.
        me->cy = 96 + c.depth - (c.speed - 1);
        start(Char::A_FALL, 0, c.speed - 1);
        step();
        EXPECT_EQ(me->statusMe, c.status) << c.depth << " deep at " << c.speed;
    }
}

TEST_F(CharMotionTest, ShallowWaterIsWadedAndDeepWaterDrowns) {
    lay(TileMap::T_WATERFLOW, {0, 120}, {400, kFloor - 1});
    me->cy = 60;
    start(Char::A_FALL, 0, 0);
    ASSERT_GT(until(Char::A_WATERDOWN), 0);
    EXPECT_EQ(spotOf(me), Spot(kStartX + 3, 132));
    until(Char::A_STAND);
    EXPECT_EQ(me->cy, kFloor);
    start(Char::A_RUN, 5, 0);
    // The second and third steps are 2 and 1 pixels, where a run on dry land makes 4 and 3.
    EXPECT_THAT(trace(&Char::cx, 3), ElementsAre(205, 207, 208));

    setEffect(ServerEffect::kLanding, 2);
    lay(TileMap::T_UNDERWATER, {0, 168}, {400, 168});
    me->cy = 150;
    start(Char::A_WATERDOWN, 0, 1);
    ASSERT_GT(until(Char::A_DEADFLY), 0);
    const Spot drowned = spotOf(me);
    until(Char::A_DEAD);
    EXPECT_EQ(spotOf(me), drowned);
    EXPECT_EQ(me->cHP, 0);
    EXPECT_TRUE(me->eff);
}

TEST_F(CharMotionTest, ADeadBodyComesToRestOnTheGroundOrAtTheBottom) {
    for (const auto& [from, to] : {Spot(10, kFloor), Spot(kFloor + 24, TileMap::pxh)}) {
        me->cy = from;
        start(Char::A_DEAD, 0, 0);
        EXPECT_THAT(trace(&Char::cvy, 60), testing::Each(testing::Le(20)));
        EXPECT_EQ(me->cy, to);
        EXPECT_EQ(reported(), spotOf(me));
    }
}

TEST_F(CharMotionTest, AnotherPlayersFallingBodyReportsNothing) {
    addPlayer(300, 10)->statusMe = Char::A_DEAD;
    // The own character is now one pixel off its last report, so a report made by mistake would
    // show as 201.
    ++me->cx;
    step(5);
    EXPECT_EQ(me->cxSend, kStartX);
}

TEST_F(CharMotionTest, ABridgeSagsOnlyUnderTheFeet) {
    lay(TileMap::T_TOP | TileMap::T_BRIDGE, {192, kFloor}, {216, kFloor});
    // The mark is read at y 190, which lies in the row of cells above the bridge's row at 192.
    const auto sags = [](int x) { return TileMap::tileTypeAt(x, kFloor - 2, TileMap::T_DOWN1PIXEL); };
    step();
    EXPECT_TRUE(sags(192));
    me->cx = 220;
    step();
    EXPECT_TRUE(sags(216) && !sags(192));

    // A player whom the server puts past the left edge stands, by the rows' wrap, on the top row's last cell.
    lay(TileMap::T_BRIDGE, {TileMap::pxw - 1, 0}, {TileMap::pxw - 1, 0});
    // Row 1 and column -30 / 24 = -1 give the cell before the row's first, hence the last of row
    // 0. No check follows: the tick has to get through.
    addPlayer(-30, 24)->statusMe = Char::A_STAND;
    step();
}

TEST_F(CharMotionTest, AnExitIsAskedForOnceInFiveSeconds) {
    TileMap::vGo.addElement(makeRef<Waypoint>(4, kStartX, kFloor - 24, kStartX, kFloor - 24));
    const auto askedAfter = [](int milliseconds) {
        Clock::advance(milliseconds);
        step();
        return std::exchange(RoomConnectionHandler::idmapto, -1);
    };
    EXPECT_EQ(askedAfter(0), 4);
    // The wait has to exceed 5000 ms: nothing at 5000, a new request at 5001.
    EXPECT_EQ(askedAfter(5000), -1);
    EXPECT_EQ(askedAfter(1), 4);
    EXPECT_TRUE(SentMessages::take().empty());

    start(Char::A_JUMP, 0, -10);
    EXPECT_EQ(askedAfter(0), 4) << "a jump does not wait";
    Clock::advance(5001);
    me->updateCharRun();
    EXPECT_EQ(SentMessages::take(Cmd::CHANGE_MAP).size(), 1U) << "only a run asks the game server too";
}

TEST_F(CharMotionTest, TheHurtPoseAndAMapChangeHoldTheCharacterStill) {
    start(Char::A_RUN, 5, 0);
    me->doInjure();
    // The pose lasts four ticks and the speed survives it, so the fifth makes the full 5 pixels.
    EXPECT_THAT(trace(&Char::cx, 5), ElementsAre(200, 200, 200, 200, 205));
    Char::ischangingMap = true;
    EXPECT_THAT(trace(&Char::cx, 1), ElementsAre(205));
}

TEST_F(CharMotionTest, AnotherPlayerReachesEveryReportedPointInTurn) {
    lay(TileMap::T_TOP, {360, 144}, {408, 144});
    const Ref<Char> other = addPlayer(300);
    for (const Spot& point : {Spot(340, kFloor), Spot(380, 144), Spot(450, kFloor), Spot(313, kFloor)}) {
        other->moveTo(point.first, point.second);
        // One tick lets the point leave the queue and become currentMovePoint; otherwise the wait
        // below could end before the walk begins.
        step();
        ASSERT_GT(stepUntil([&] { return !other->currentMovePoint; }, 60), 0);
        EXPECT_EQ(spotOf(other), point);
        EXPECT_EQ(other->statusMe, Char::A_STAND);
    }
    EXPECT_EQ(other->cdir, -1);

    other->moveTo(340, kFloor);
    other->moveTo(300, kFloor);
    stepUntil([&] { return other->vMovePoints.empty(); });
    EXPECT_EQ(other->cx, 340 - 5) << "the second run starts from the first point";
    EXPECT_EQ(reported(), Spot(kStartX, kFloor));
}

TEST_F(CharMotionTest, AFarReportPlacesThePlayerForGood) {
    const Ref<Char> other = addPlayer(300);
    other->moveTo(500, kFloor);
    other->moveTo(320, kFloor);
    step();
    EXPECT_EQ(other->cx, 305) << "200 pixels are still walked";

    // From 305 this is 201 pixels, one over the limit. The points 500 and 320 are dropped too, or
    // the player would walk on within the 30 ticks.
    other->moveTo(506, kFloor);
    step(30);
    EXPECT_EQ(spotOf(other), Spot(506, kFloor));
    EXPECT_EQ(other->statusMe, Char::A_NOTHING);
}

TEST_F(CharMotionTest, AFailureCostsOnlyThatCharacterItsTick) {
    const Ref<Char> other = addPlayer(kStartX + 100);
    other->moveTo(kStartX + 110, kFloor);
    // A projectile whose caster is gone cannot find its target.
    me->arr = makeRef<Arrow>(makeRef<Char>(), nullptr, 0, 0);
    // Adding the player again puts it last in the list, so its turn comes after the one that
    // fails.
    GameScr::vCharInMap.removeElement(other);
    GameScr::vCharInMap.addElement(other);
    EXPECT_NO_THROW(step());
    EXPECT_EQ(other->statusMe, Char::A_RUN) << "the next character still moved";
    EXPECT_EQ(takeFailures(), std::vector<std::string>{"Character update error: empty reference to Char"});
}
