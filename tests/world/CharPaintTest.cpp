/*
 * Paints characters onto a blank canvas and looks up where known pictures or colours came out.
 * Parts, effect and projectile have separate ranges of numbered squares, so a square found tells
 * which picture was chosen, and its place tells the offsets applied. The tests of running
 * animations alternate world ticks, which move the animation on, with a repaint, which draws its
 * current step.
 */
#include "Terrain.h"
#include "graphics/loadImageInterface.h"
#include "world/data/Arrowpaint.h"
#include "world/data/Part.h"
#include "world/data/SkillPaint.h"
#include "world/npc/Npc.h"
#include "world/skill/Arrow.h"

class CharPaintTest : public Terrain {
protected:
    // The first square of each part.
    static constexpr int kHead = 0, kBody = 10, kLeg = 30, kSpark = 50, kBolt = 60;

    void SetUp() override {
        Terrain::SetUp();
        GameScr::parts = {part(kHead, 8), part(kBody, 18), part(kLeg, 10)};
        GameScr::arrs = {makeRef<Arrowpaint>(Arrowpaint{0, {kBolt, kBolt + 1, kBolt + 2}})};
        setEffect(0, 2, kSpark, 3, 0);
        me->body = 1;
        me->leg = 2;
    }

    static Ref<Part> part(int firstImage, int count) {
        auto made = makeRef<Part>();
        // Every picture is offset by 1 and 2, which are the terms + 1 and + 2 in the expected
        // positions.
        for (int i = 0; i < count; ++i) made->pi.push_back({static_cast<std::int16_t>(firstImage + i), 1, 2});
        return made;
    }
    void cast(Array<SkillInfoPaint> steps) const {
        auto animation = makeRef<SkillPaint>();
        animation->skillStand = std::move(steps);
        me->setSkillPaint(animation, 0);
    }
    void repaint() {
        mGraphics& g = blank();
        me->paint(g);
        me->paintCharWithSkill(g);
    }
};

TEST_F(CharPaintTest, PartsArePlacedByTheFrameAndMirroredAboutTheFeet) {
    repaint();
    EXPECT_EQ(findImage(kHead), Spot(200 - 10 + 1, 200 + 2 - 32));
    EXPECT_EQ(findImage(kBody + 1), Spot(200 - 11 + 1, 200 + 2 - 15));
    EXPECT_EQ(findImage(kLeg + 1), Spot(200 - 7 + 1, 200 + 2 - 7));

    me->cdir = -1;
    me->cf = 7;
    me->statusMe = Char::A_RUN;
    repaint();
    // Facing left flips the sign of each x offset and takes off the square's width, as the picture
    // then lies on the other side of the feet.
    EXPECT_EQ(findImage(kHead), Spot(200 + 9 - 1 - kSquare, 200 + 2 - 36));
    EXPECT_TRUE(findImage(kBody + 8) && findImage(kLeg + 8)) << "a running frame 7 takes the next pictures";
}

TEST_F(CharPaintTest, NoBodyIsDrawnWhenDeadOrForIdsOutsideTheTables) {
    // The last case points the body at part 0, which has 8 pictures, too few for frame 20.
    const std::function<void(Char&)> cases[] = {
        [](Char& c) { c.statusMe = Char::A_DEAD; },
        [](Char& c) { c.head = 3; },
        [](Char& c) { c.leg = -1; },
        [](Char& c) { c.cf = 30; },
        [](Char& c) { c.cf = 20, c.body = 0; },
    };
    for (const auto& spoil : cases) {
        Char copy = *me;
        spoil(copy);
        copy.paint(blank());
        EXPECT_FALSE(findImage(kHead) || findImage(kHead + 2) || findImage(kBody + 1)) << &spoil - cases;
    }
}

TEST_F(CharPaintTest, AFlagBeyondTheStripShowsNoIcon) {
    constexpr int kFlagColour = 0x00AA00;
    // One flag of three frames.
    loadImageInterface::iconpk = picture(kFlagColour, 12, 36);
    // A flag takes 36 pixels of the strip, so flag 1 would begin right at its end.
    for (const auto& [flag, shown] : {std::pair(0, true), std::pair(1, false), std::pair(127, false)}) {
        me->typePk = static_cast<std::int8_t>(flag);
        repaint();
        EXPECT_EQ(findColour(kFlagColour), shown ? std::optional(Spot(kStartX - 6, kFloor - 75 - 6)) : std::nullopt)
            << flag;
        EXPECT_TRUE(findImage(kHead)) << flag;
    }
}

TEST_F(CharPaintTest, TheShadowLiesOnTheGroundAndStopsAtALedge) {
    constexpr int kShade = 0x333333;
    loadImageInterface::bongChar = picture(kShade, 30, 2);
    me->cy = 100;
    me->updateShadown();
    me->paintShadow(blank());
    EXPECT_EQ(findColour(kShade), Spot(185, kFloor + 14));
    lay(TileMap::T_EMPTY, {168, kFloor}, {168, kFloor});
    me->paintShadow(blank());
    // The shadow is 30 wide around x 200 and spans 185 to 214. With the tile from 168 to 191 gone,
    // it begins at 192.
    EXPECT_EQ(findColour(kShade), Spot(192, kFloor + 14));
}

TEST_F(CharPaintTest, AOneShotEffectAdvancesOnEvenTicks) {
    me->callEff(0);
    for (const int image : {kSpark, kSpark, kSpark + 1, kSpark + 1}) {
        step();
        repaint();
        EXPECT_EQ(findImage(image), Spot(201, 198));
    }
    EXPECT_FALSE(me->eff);
}

TEST_F(CharPaintTest, ASkillShowsThePlainBodyUntilItsFirstStepAndEachStepForTwoTicks) {
    cast({{.status = 13}, {.status = 14}});
    // One tick of the plain body, two for each of the two steps, and at the sixth the skill is
    // over.
    for (const int bodyImage : {1, 10, 10, 11, 11, 1}) {
        step();
        repaint();
        EXPECT_TRUE(findImage(kBody + bodyImage)) << "tick " << GameCanvas::gameTick;
    }
    EXPECT_FALSE(me->skillPaint);
}

TEST_F(CharPaintTest, ALayerHoldsItsFirstFrameDuringItsStepThenPlaysOn) {
    me->cdir = -1;
    // Ids in a step count from 1, so effS1Id 1 is effect 0; 999 is past the tables and starts
    // nothing.
    cast({{.effS1Id = 1, .e1dx = 30, .e1dy = -20, .effS2Id = 999, .arrowId = 999}, {.e1dx = 5}});
    step();
    for (const int image : {kSpark, kSpark, kSpark + 1}) {
        step();
        repaint();
        // Both x offsets are mirrored: 30 of the step and 3 of the effect make 33. The second step
        // names no effect, and its e1dx of 5 does not move the running layer.
        EXPECT_EQ(findImage(image), Spot(200 - 33 - 2, 200 - 20 - 2));
    }
    EXPECT_FALSE(me->effectLayers[1].effect || me->arr);
}

TEST_F(CharPaintTest, ASkillOutOfViewIsDropped) {
    cast({{}, {}});
    // 30 pixels below the view is the last place where the skill is kept; the painting, not a
    // tick, drops it.
    me->cy = GameCanvas::h + 30;
    repaint();
    EXPECT_TRUE(me->skillPaint);
    ++me->cy;
    repaint();
    EXPECT_FALSE(me->skillPaint);
}

TEST_F(CharPaintTest, TheEndOfASkillDoesNotRaiseTheDrowned) {
    cast({});
    me->statusMe = Char::A_DEADFLY;
    me->updateSkillPaint();
    EXPECT_TRUE(!me->skillPaint && me->isDead());
}

TEST_F(CharPaintTest, AProjectileClosesInOnTheFocusOrEndsWithoutOne) {
    cast({{.arrowId = 1, .adx = -100, .ady = -33}});
    me->paintCharWithSkill(blank(), 0, me->cx, me->cy + 8);
    const Ref<Mob> target = addMonster(300);
    me->mobFocus = target;
    std::vector<int> path;
    // The arrow starts at 200 - 100 = 100. The update that ends it adds no entry, so the path
    // stops at 277, short of the monster at 300.
    for (me->arr->update(); me->arr; me->arr->update()) path.push_back(me->arr->ax);
    EXPECT_THAT(path, testing::ElementsAre(150, 187, 215, 237, 252, 277));

    // Painting the first step again launches a second arrow.
    me->paintCharWithSkill(blank(), 0, 0, 0);
    me->mobFocus = nullptr;
    me->arr->update();
    EXPECT_FALSE(me->arr);
}

TEST_F(CharPaintTest, AProjectilesPictureFollowsItsDirection) {
    // The circle is cut into sixteen directions, and direction 0 lies on both sides of the wrap:
    // up to 15 and again from 346.
    for (const auto& [angle, direction] : {Spot(15, 0), Spot(16, 1), Spot(180, 8), Spot(345, 15), Spot(346, 0)}) {
        EXPECT_EQ(Arrow::findDirIndexFromAngle(angle), direction) << angle;
    }
    Arrow arrow(me, GameScr::arrs[0], 100, 100);
    arrow.axTo = arrow.ayTo = 50;
    arrow.paint(blank());
    EXPECT_TRUE(findImage(kBolt + 2)) << "the diagonal picture";
}

TEST_F(CharPaintTest, ANonPlayerCharacterIsDrawnFromItsTemplate) {
    Npc(200, 220, 34, 0).paint(blank());
    EXPECT_FALSE(findImage(kHead)) << "no template yet";

    GameScr::parts.resize(168);
    // Slot 167 holds the extra part drawn with this character; the slots from 3 to 166 stay empty.
    GameScr::parts[167] = part(kSpark, 2);
    Npc::arrNpcTemplate.put(34, makeRef<NpcTemplate>(NpcTemplate{34, 0, "", 0, 1, 2, 0, ""}));
    Npc npc(200, 220, 34, 0);
    npc.paint(blank());
    EXPECT_EQ(findImage(kHead), Spot(191, 170));
    EXPECT_EQ(findImage(kSpark + 1), Spot(200 - 9 + 1, 200 + 2 - 45)) << "the fourth part";

    npc.template_->typeKhu = NpcTemplate::kZoneSign;
    npc.paint(blank());
    EXPECT_FALSE(findImage(kHead));
}
