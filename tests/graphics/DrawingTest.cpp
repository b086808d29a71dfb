/*
 * Draws the four-coloured picture, rectangles, lines and text, and compares the device pixels with
 * what anchors, transforms, clips, translations and opacity should leave. Most calls take units of
 * 2 device pixels while the expected boxes are in device pixels, so a picture drawn at (100, 50)
 * is looked for at (200, 100). The graphics object keeps its clip, translation and colour from
 * call to call within a test, so the order of the calls matters.
 */
#include <functional>

#include "graphics/DrawingFixture.h"
#include "graphics/mFont.h"

namespace {

using Drawing = DrawingFixture;
using G = mGraphics;

TEST_F(Drawing, AnchorsPlaceAPicture) {
    // The anchor applies to the size after the transform. A quarter turn makes the 40 by 20
    // picture 20 by 40, so centring it on (200, 100) gives x = 200 - 10 = 190 and y = 100 - 20 =
    // 80.
    const struct {
        int transform, anchor;
        Rect expected;
    } cases[] = {{0, G::TOP | G::LEFT, {200, 100, 40, 20}},
                 {0, G::HCENTER | G::VCENTER, {180, 90, 40, 20}},
                 {0, G::RIGHT | G::BOTTOM, {160, 80, 40, 20}},
                 {G::TRANS_ROT180, G::BOTTOM | G::LEFT, {200, 80, 40, 20}},
                 {G::TRANS_ROT270, G::TOP | G::LEFT, {200, 100, 20, 40}},
                 {G::TRANS_ROT270, G::BOTTOM | G::LEFT, {200, 60, 20, 40}},
                 {G::TRANS_ROT90, G::TOP | G::RIGHT, {180, 100, 20, 40}},
                 {G::TRANS_ROT90, G::BOTTOM | G::RIGHT, {180, 60, 20, 40}},
                 {G::TRANS_ROT90, G::HCENTER | G::VCENTER, {190, 80, 20, 40}}};
    for (const auto& c : cases) {
        clear();
        g.drawRegion(picture, 0, 0, 20, 10, c.transform, 100, 50, c.anchor);
        EXPECT_EQ(inked(), c.expected) << "transform " << c.transform << ", anchor " << c.anchor;
    }
}

TEST_F(Drawing, TheEightTransforms) {
    // Corners are listed top left, top right, bottom left, bottom right. A clockwise quarter turn
    // brings the bottom left blue to the top left and the red to the top right. The unknown
    // transform 9 draws the picture unturned.
    const std::pair<int, std::vector<int>> cases[] = {{G::TRANS_NONE, {kRed, kGreen, kBlue, kWhite}},
                                                      {G::TRANS_MIRROR_ROT180, {kBlue, kWhite, kRed, kGreen}},
                                                      {G::TRANS_MIRROR, {kGreen, kRed, kWhite, kBlue}},
                                                      {G::TRANS_ROT180, {kWhite, kBlue, kGreen, kRed}},
                                                      {G::TRANS_MIRROR_ROT270, {kRed, kBlue, kGreen, kWhite}},
                                                      {G::TRANS_ROT90, {kBlue, kRed, kWhite, kGreen}},
                                                      {G::TRANS_ROT270, {kGreen, kWhite, kRed, kBlue}},
                                                      {G::TRANS_MIRROR_ROT90, {kWhite, kGreen, kBlue, kRed}},
                                                      {9, {kRed, kGreen, kBlue, kWhite}}};
    for (const auto& [transform, expected] : cases) {
        clear();
        g.drawRegion(picture, 0, 0, 20, 10, transform, 100, 50, 0);
        EXPECT_EQ(corners(), expected) << transform;
    }
}

TEST_F(Drawing, TheClipCutsAMirroredPictureWhereItLies) {
    // The clip ends at device column 220 and the picture covers 200 to 240, so its left half
    // stays. Mirrored, that half is green over white; cutting the source before mirroring would
    // leave red and blue.
    g.setClip(0, 0, 110, 200);
    g.drawRegion(picture, 0, 0, 20, 10, G::TRANS_MIRROR, 100, 0, 0);
    EXPECT_EQ(inked(), (Rect{200, 0, 20, 20}));
    EXPECT_EQ(corners(), (std::vector{kGreen, kGreen, kWhite, kWhite}));
}

TEST_F(Drawing, AClipCutsEveryTransformAndTextWhereTheyLie) {
    mFont::loadBegin();
    // The second cuts every side.
    const Rect clips[] = {{0, 0, 214, 106}, {210, 104, 20, 12}};
    // Stores the pixels row by row, the order that the index y * width + x below relies on.
    const auto screen = [] {
        std::vector<int> pixels;
        for (int y = 0; y < Screen::kHeight; ++y) {
            for (int x = 0; x < Screen::kWidth; ++x) pixels.push_back(pixel(x, y));
        }
        return pixels;
    };
    std::vector<std::pair<std::string, std::function<void()>>> cases;
    for (int transform = G::TRANS_NONE; transform <= G::TRANS_MIRROR_ROT90; ++transform) {
        cases.emplace_back("transform " + std::to_string(transform),
                           [this, transform] { g.drawRegion(picture, 0, 0, 20, 10, transform, 100, 50, 0); });
    }
    // The accents stacked above the capital give the clip's top edge some ink to cut.
    cases.emplace_back("text", [this] { mFont::tahoma_7_white->drawString(g, "Ểm Ểm", 100, 47, mFont::LEFT); });

    for (const Rect& clip : clips) {
        for (const auto& [name, draw] : cases) {
            clear();
            // Drops the clip left by the previous round, as the first drawing is the uncut
            // reference.
            g.reset();
            draw();
            const std::vector<int> whole = screen();
            clear();
            // The clips are given in device pixels with even numbers, so halving them is exact:
            // {210, 104, 20, 12} becomes (105, 52, 10, 6).
            g.setClip(clip.x / 2, clip.y / 2, clip.w / 2, clip.h / 2);
            draw();
            const std::vector<int> cut = screen();
            int kept = 0, lost = 0, wrong = 0;
            for (int y = 0; y < Screen::kHeight; ++y) {
                for (int x = 0; x < Screen::kWidth; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * Screen::kWidth + x;
                    const bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
                    // Inside the clip a pixel must match the uncut drawing, outside it must be
                    // black. The two counts after it prove that the clip really divides the
                    // drawing, as an empty or untouched one would pass this check too.
                    wrong += cut[at] != (inside ? whole[at] : 0);
                    kept += inside && whole[at] != 0;
                    lost += !inside && whole[at] != 0;
                }
            }
            EXPECT_GT(kept, 0) << name << " reaches into the clip";
            EXPECT_GT(lost, 0) << name << " reaches out of it";
            EXPECT_EQ(wrong, 0) << name << " in the clip at " << clip.x;
        }
    }
}

TEST_F(Drawing, ASourceIsCutToItsPictureAndAMissingOneDrawsNothing) {
    // Only 5 of the 20 units from column 15 lie in the picture. The right anchor uses that cut
    // width: 200 - 10 = 190.
    g.drawRegion(picture, 15, 0, 20, 10, 0, 100, 0, G::RIGHT);
    EXPECT_EQ(inked(), (Rect{190, 0, 10, 20}));

    clear();
    // Half the int range can still be doubled to device pixels, but not with the width added:
    // (1073741823 + 20) * 2 = 2147483686 is past INT32_MAX. Such positions must draw nothing
    // rather than wrap onto the screen.
    g.drawRegion(picture, INT32_MAX / 2, 0, 20, 10, 0, 0, 0, 0);
    g.drawRegion(picture, 0, 0, 20, 10, 0, INT32_MAX / 2, INT32_MIN / 2, 0);
    g.drawRegion(nullptr, 0, 0, 20, 10, 0, 0, 0, 0);
    picture->cleanImg();
    g.drawImage(picture, 0, 0);
    EXPECT_EQ(inked(), Rect{});
    // The wrapper still reports its size after its image is gone.
    EXPECT_EQ(picture->getWidth(), 20);
}

TEST_F(Drawing, TranslucentRegionsStayApartAndLeaveThePictureOpaque) {
    // Opacity runs to 255 here, so 51 over black leaves a channel at 51. The two single-unit
    // regions come from the red and the green quarter, and the opaque draw after them shows that
    // neither opacity sticks to the picture.
    g.drawRegionOpacity(picture, 1, 1, 1, 1, 0, 0, 0, 0, 51);
    g.drawRegionOpacity(picture, 11, 1, 1, 1, 0, 1, 0, 0, 51);
    g.drawImage(picture, 2, 0);
    EXPECT_NEAR(pixel(0, 0) >> 16, 51, 1);
    EXPECT_NEAR(pixel(2, 0) >> 8, 51, 1);
    EXPECT_EQ(pixel(4, 0), kRed);
}

TEST_F(Drawing, AClipStaysWhereItWasSetWhileAnyTranslationHolds) {
    g.setColor(kWhite);
    g.translate(5, 0);
    // The clip takes the translation in force when it is set: units 5 to 15, device columns 10 to
    // 30. The later shift by -4 moves what is drawn but not the clip.
    g.setClip(0, 0, 10, 10);
    g.translate(-4, 0);
    g.fillRect(-50, -50, 500, 500);
    EXPECT_EQ(inked(), (Rect{10, 0, 20, 20}));

    clear();
    // Brings the total translation back to 0, and from there the clip counts from the origin
    // again, as the box at 0 shows.
    g.translate(-1, 0);
    g.fillRect(-50, -50, 500, 500);
    EXPECT_EQ(inked(), (Rect{0, 0, 20, 20}));

    g.reset();
    g.fillRect(-50, -50, 500, 500);
    EXPECT_EQ(inked(), Screen::kBounds);
}

TEST_F(Drawing, RectanglesAndLines) {
    g.setColor(kWhite);
    g.fillRect(50, 50, -1, 5);
    // An outline includes its end units, so 10 by 5 covers 11 by 6 units, or 22 by 12 device
    // pixels. The negative width before it adds nothing to the box.
    g.drawRect(0, 0, 10, 5);
    EXPECT_EQ(inked(), (Rect{0, 0, 22, 12}));
    EXPECT_EQ(pixel(2, 2), 0);

    clear();
    g.drawLine(10, 5, 20, 5);
    EXPECT_EQ(inked(), (Rect{20, 10, 22, 4}));

    // The second argument is a percentage, unlike the 255 scale of drawRegionOpacity: half black
    // over the white line leaves about 127.
    g.setColor(0, 50);
    g.fillRect(0, 0, 12, 12);
    EXPECT_NEAR(pixel(20, 10) & 0xFF, 127, 1);

    g.setColor(kRed, 50);
    g.drawLine(50, 50, 60, 60);
    EXPECT_EQ(pixel(110, 110), kRed) << "a diagonal is opaque";
}

TEST_F(Drawing, RotatedScaledAndTinted) {
    const Image& image = *picture->image;
    // This call takes device pixels. The turn is clockwise about the anchor point (100, 100): the
    // box reaching 40 to the right and 10 up and down becomes one reaching 40 down and 10 to each
    // side, so it starts at x = 90.
    g.drawRegionRotate(image, {0, 0, 40, 20}, 0, 100, 100, G::VCENTER | G::LEFT, 90);
    EXPECT_EQ(inked(), (Rect{90, 100, 20, 40}));
    EXPECT_EQ(corners(), (std::vector{kBlue, kRed, kWhite, kGreen}));

    clear();
    // Position and size are in units again, and a mirrored picture extends to the left of its x:
    // 100 - 80 = 20. Only the red channel comes through, so green and blue corners read 0 while
    // white reads red.
    g.drawImageScale(image, 50, 0, 40, 20, G::TRANS_MIRROR);
    EXPECT_EQ(inked(), (Rect{20, 0, 80, 40}));
    EXPECT_EQ(corners(), (std::vector{0, kRed, kRed, 0}));

    // Half of each channel is cut, not rounded: 255 * 0.5 gives 0x7F for red and for blue, and
    // alpha stays full.
    EXPECT_EQ(EffectGraphics::blend(image, 0.5F, kBlue)->texture->pixel(0, 0), 0xFF7F007FU);
}

}  // namespace
