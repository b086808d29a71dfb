/*
 * Fixes the exact results of the integer maths and text helpers, including their oddities, mostly
 * as tables of inputs and expected outputs. Res and CRes offer similar functions that differ at
 * the edges, so neither can simply stand in for the other. The tests share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/CRes.h"
#include "core/Position.h"
#include "core/Res.h"
#include "core/Util.h"
#include "core/mSystem.h"

namespace {

TEST(Maths, SinesByQuadrant) {
    // Results are scaled by 1024: the sine of 30 degrees is 0.5 * 1024 = 512, and the cosine 886.8
    // is rounded to 887.
    const struct {
        int angle, sin, cos;
    } cases[] = {{0, 0, 1024},    {30, 512, 887},   {120, 887, -512}, {210, -512, -887},
                 {270, -1024, 0}, {-30, -512, 887}, {720, 0, 1024}};
    for (const auto& c : cases) {
        EXPECT_EQ(Res::sin(c.angle), c.sin) << c.angle;
        EXPECT_EQ(Res::cos(c.angle), c.cos) << c.angle;
    }
    EXPECT_ANY_THROW(Res::sin(721));
    EXPECT_ANY_THROW(CRes::sin(-1));
    EXPECT_EQ(CRes::fixangle(725), 5);
    // A full turn backwards ends at 360 and not at 0.
    EXPECT_EQ(CRes::fixangle(-360), 360);
    // The exact value is about -0.017. Res takes it down to -1, CRes towards zero.
    EXPECT_EQ(Res::xetVX(91, 1), -1);
    EXPECT_EQ(CRes::xetVX(91, 1), 0);
}

TEST(Maths, Directions) {
    // Angles grow from the positive x axis towards positive y. No movement at all gives 270, and
    // (1, 99), which is about 89.4 degrees, gives 90.
    const struct {
        int dx, dy, angle;
    } cases[] = {{1, 1, 45}, {-1, 1, 135}, {-1, -1, 225}, {1, -1, 315},
                 {5, 0, 0},  {-5, 0, 180}, {0, 0, 270},   {1, 99, 90}};
    for (const auto& c : cases) EXPECT_EQ(Res::angle(c.dx, c.dy), c.angle) << c.dx << ", " << c.dy;
}

TEST(Maths, TheLooseSquareRoot) {
    // The root may be off by one from the one rounded down: 1 gives 0 and 8 gives 3.
    const std::pair<int, int> cases[] = {{-4, 0}, {1, 0}, {2, 1},    {3, 1},
                                         {4, 2},  {8, 3}, {100, 10}, {INT32_MAX, 46340}};
    for (const auto& [value, root] : cases) EXPECT_EQ(Math::sqrt(value), root) << value;
}

TEST(Maths, RandomNumbersFillTheirRange) {
    std::set<int> seen;
    // The upper bound is left out. With 500 draws from three numbers, missing one is practically
    // impossible.
    for (int i = 0; i < 500; ++i) seen.insert(CRes::random(1, 4));
    EXPECT_EQ(seen, (std::set{1, 2, 3}));
    EXPECT_EQ(CRes::random(5, 3), 0);
    EXPECT_EQ(CRes::random(4, 4), 4);
    EXPECT_ANY_THROW(Res::random(5, 3));

    for (int i = 0; i < 20; ++i) EXPECT_EQ(CRes::random_Am_0(2), 1);
    EXPECT_NE(CRes::random_Am_0(0), 0);
    EXPECT_ANY_THROW(CRes::random_Am_0(1)) << "no remainder by 1 is other than 0";
    EXPECT_ANY_THROW(CRes::random_Am_0(-1));
}

TEST(Maths, APositionGlidesByHalves) {
    Position position;
    position.setPosTo(100, 0);
    // Each step covers half of what is left, rounded down: 50, 25, 12, 6, 3, 2. The last 2 are
    // then covered at once, with result 0, and a call at the goal gives -1.
    const std::pair<int, int> steps[] = {{1, 50}, {1, 75}, {2, 87}, {2, 93}, {2, 96}, {2, 98}, {0, 100}, {-1, 100}};
    for (const auto& [result, x] : steps) {
        EXPECT_EQ(position.translate(), result) << x;
        EXPECT_EQ(position.x, x);
    }
}

TEST(Texts, SubstringsCountCharacters) {
    // ệ takes three bytes in UTF-8, so counting bytes would cut it apart.
    EXPECT_EQ(mSystem::substring("Việt", 2, 3), "ệ");
    EXPECT_EQ(mSystem::substring("Việt", 3), "t");
    EXPECT_EQ(mSystem::substring("abc", 2, 1), "");
    // An end past the text gives nothing, not the rest of it, while a start past it throws.
    EXPECT_EQ(mSystem::substring("abc", 1, 9), "");
    EXPECT_ANY_THROW(mSystem::substring("abc", 4, 5));
}

TEST(Texts, SplitAndReplaceAreLiteral) {
    EXPECT_EQ(Util::split("a,b,", ","), (Array<std::string>{"a", "b", ""}));
    // An empty separator leaves the text whole.
    EXPECT_EQ(Util::split("a,b", ""), Array<std::string>{"a,b"});
    // What was put in is not searched again, or the new X's would be replaced without end.
    EXPECT_EQ(Util::replace("aXbX", "X", "XX"), "aXXbXX");
}

TEST(Texts, NumbersAndDurations) {
    // The minus sign does not count as a digit, so -100 gets no dot.
    const std::pair<const char*, const char*> numbers[] = {
        {"999", "999"}, {"-1000", "-1.000"}, {"-100", "-100"}, {"", ""}};
    for (const auto& [number, shown] : numbers) EXPECT_EQ(Util::numberToString(number), shown);
    // The larger unit starts one step late: 3659 s still shows as 60:59, hours begin at 61 minutes
    // and days at 25 hours.
    const std::pair<int, const char*> times[] = {{5, "00:05"},   {605, "10:05"},    {3659, "60:59"},
                                                 {3660, "1h1'"}, {89999, "24h59'"}, {90000, "1d1h"}};
    for (const auto& [seconds, shown] : times) EXPECT_EQ(Util::getTime(seconds), shown);
}

}  // namespace
