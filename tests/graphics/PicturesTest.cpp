/*
 * Checks where pictures come from: packaged files, downloaded records that replace them, atlas
 * sheets, and images made from bytes or from other images. Stored records stand in for downloads,
 * so a test saves one and then loads through the usual call. Some results are remembered after the
 * first success, which makes the order of saving and loading part of the check. Image creation
 * from another thread needs the main thread to keep serving requests.
 */
#include <algorithm>
#include <chrono>
#include <future>

#include "core/Rms.h"
#include "graphics/DrawingFixture.h"
#include "graphics/ImageEffect.h"
#include "graphics/ImageLoader.h"
#include "graphics/SmallImage.h"

namespace {

class Pictures : public DrawingFixture {
protected:
    Bytes png() { return picture->image->texture->encodePng(); }
};

TEST_F(Pictures, ADownloadHidesThePackagedPictureOnlyWhileItIsSound) {
    const int packaged = ImageLoader::loadImage("/logo.png")->width;
    // Forty bytes keep the PNG signature and the whole header, 33 bytes together, so the size is
    // readable but the pixel data is not.
    Bytes cut = png();
    cut.resize(40);
    Bytes huge = png();
    // Bytes 16 to 19 of a PNG hold the width, highest byte first. This turns 40 into 0x2028, or
    // 8232, and the header's checksum no longer fits either.
    huge[18] = 0x20;
    const struct {
        const char* name;
        Bytes record;
        int width;
    } cases[] = {
        {"sound", png(), 20}, {"garbage", {1, 2, 3}, packaged}, {"cut", cut, packaged}, {"huge", huge, packaged}};
    for (const auto& c : cases) {
        Rms::saveRMS("x2logo", c.record);
        EXPECT_EQ(ImageLoader::loadImage("/logo.png")->width, c.width) << c.name;
    }
    // Unlike garbage, an empty record does not fall back to the packaged picture.
    Rms::saveRMS("x2logo", {});
    EXPECT_FALSE(ImageLoader::loadImage("/logo.png"));
    EXPECT_FALSE(ImageLoader::loadImage("/no/such.png"));
}

TEST_F(Pictures, TheAtlasCutsFromItsSheetsAndIgnoresWhatItLacks) {
    SmallImage::loadBigImage();
    Rms::saveRMS("x2imgbig_3", png());
    // An entry names its sheet, then x, y, width and height in units. Entry 0 is the green quarter
    // of sheet 3, and entry 1 points to a sheet that does not exist.
    SmallImage::smallImg = {{3, 10, 0, 10, 5}, {31, 0, 0, 5, 5}, {3, 0, 0, 20, 10}};
    SmallImage::drawSmallImage(g, 0, 10, 10, 0, 0);
    // The second pass shows that a failed id is logged once and not once a frame.
    for (int frame = 0; frame < 2; ++frame) {
        for (const int id : {-1, 1, 2, 3}) SmallImage::drawSmallImage(g, id, 50, 50, 0, 0);
    }
    EXPECT_EQ(inked(), (Rect{20, 20, 20, 10}));
    EXPECT_EQ(pixel(20, 20), kGreen);
    const std::vector<std::string> lines = logLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.starts_with("  drawSmallImage: "); }),
              3)
        << "each id that the index or the sheets lack, once";
    EXPECT_TRUE(logContains("small image 1 lies on sheet 31"));

    std::vector<int> requested;
    SmallImage::requestIcon = [&](int id) { requested.push_back(id); };
    EXPECT_TRUE(SmallImage::isExitsImage(0));
    EXPECT_FALSE(SmallImage::isExitsImage(2));
    EXPECT_EQ(requested, std::vector{2});

    clear();
    SmallImage::imgNew.put(2, picture);
    SmallImage::drawSmallImageIcon(g, 2, 0, 0, 0, 0);
    EXPECT_EQ(inked(), (Rect{20, 10, 40, 20}));
}

TEST_F(Pictures, AnEffectSheetIsKeptOnceFoundAndSoughtAgainUntilThen) {
    constexpr int kSheet = 9999;
    EXPECT_FALSE(ImageEffect::setImage(kSheet));
    Rms::saveRMS("x2effg9999", png());
    const Ref<mBitmap> found = ImageEffect::setImage(kSheet);
    ASSERT_TRUE(found);
    // With the record emptied, only a remembered sheet can still be returned. The earlier miss
    // must not have been remembered, or the sheet would not have been found at all.
    Rms::saveRMS("x2effg9999", {});
    EXPECT_EQ(ImageEffect::setImage(kSheet), found);
}

TEST_F(Pictures, AnotherThreadHasItsImageMadeOnTheMainThread) {
    const auto fromAnotherThread = [] {
        // The worker waits for the main thread to make the image, so the main thread polls and
        // serves requests meanwhile. Calling get() straight away would block both.
        auto made = std::async(std::launch::async, [] { return Image::_createImage(3, 2); });
        while (made.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) Image::update();
        return made.get();
    };
    const Ref<Image> image = fromAnotherThread();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->w, 3);

    // The request runs into its time limit because nobody is left to serve it. It has to be
    // withdrawn, or it would stand in the way of the next one.
    EXPECT_FALSE(Image::_createImage(3, 2)) << "the main thread cannot wait for itself";
    EXPECT_TRUE(logContains("TOO LONG FOR CREATE IMAGE(w,h)"));
    EXPECT_TRUE(fromAnotherThread()) << "a request that timed out is withdrawn";
}

TEST_F(Pictures, SlicesAndSubImages) {
    const Bytes data = png();
    // A full length from offset 1 reaches one byte past the end and is refused.
    EXPECT_FALSE(Image::createImage(data, 1, data.size()));
    // Counts in device pixels: columns 18 to 21 straddle the red and green quarters, and mirroring
    // puts green first.
    const Ref<Image> mirrored = Image::createImage(*Image::createImage(data, 0, data.size()), 18, 0, 4, 1, 2);
    EXPECT_EQ(mirrored->texture->pixel(0, 0), 0xFF00FF00U);
    EXPECT_EQ(mirrored->texture->pixel(3, 0), 0xFFFF0000U);
}

}  // namespace
