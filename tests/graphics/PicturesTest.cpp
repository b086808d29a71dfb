#include "core/Rms.h"
#include "graphics/DrawingFixture.h"
#include "graphics/ImageLoader.h"
#include "graphics/SmallImage.h"

namespace {

class Pictures : public DrawingFixture {
protected:
    Bytes png() { return picture->image->texture->encodePng(); }
};

TEST_F(Pictures, ADownloadHidesThePackagedPictureOnlyWhileItIsSound) {
    const int packaged = ImageLoader::loadImage("/logo.png")->width;
    Bytes cut = png();
    cut.resize(40);
    Bytes huge = png();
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
    Rms::saveRMS("x2logo", {});
    EXPECT_FALSE(ImageLoader::loadImage("/logo.png"));
    EXPECT_FALSE(ImageLoader::loadImage("/no/such.png"));
}

TEST_F(Pictures, TheAtlasCutsFromItsSheetsAndIgnoresWhatItLacks) {
    SmallImage::loadBigImage();
    Rms::saveRMS("x2imgbig_3", png());
    SmallImage::smallImg = {{3, 10, 0, 10, 5}, {31, 0, 0, 5, 5}, {3, 0, 0, 20, 10}};
    SmallImage::drawSmallImage(g, 0, 10, 10, 0, 0);
    for (const int id : {-1, 1, 2, 3}) SmallImage::drawSmallImage(g, id, 50, 50, 0, 0);
    EXPECT_EQ(inked(), (Rect{20, 20, 20, 10}));
    EXPECT_EQ(pixel(20, 20), kGreen);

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

TEST_F(Pictures, SlicesAndSubImages) {
    const Bytes data = png();
    EXPECT_FALSE(Image::createImage(data, 1, data.size()));
    const Ref<Image> mirrored = Image::createImage(*Image::createImage(data, 0, data.size()), 18, 0, 4, 1, 2);
    EXPECT_EQ(mirrored->texture->pixel(0, 0), 0xFF00FF00U);
    EXPECT_EQ(mirrored->texture->pixel(3, 0), 0xFFFF0000U);
}

}  // namespace
