/*
 * Paints frames, soft keys and the item panel from the stage's paint hook and judges them by the
 * ink left in chosen areas. The hooks capture the test's variables by reference, so changing an
 * item or a flag and ticking again paints the new state.
 */
#include "ui/Paint.h"

#include "graphics/Image.h"
#include "graphics/loadImageInterface.h"
#include "ui/UiFixture.h"
#include "ui/input/TField.h"
#include "world/item/Item.h"

namespace {

using PaintTest = UiFixture;

TEST_F(PaintTest, FramesSurviveMissingAndOnePixelTiles) {
    using Skin = loadImageInterface;
    stage->onPaint = [](mGraphics& g) {
        Paint::paintFrameKovalt(10, 10, 100, 100, g);
        Paint::SubFrame(150, 10, 100, 100, g);
        Paint::PaintLine(10, 150, 100, g);
        TField(10, 180, 100).paint(g);
    };
    // First a null reference, then a one-pixel bitmap, go into every skin slot used above.
    for (const Ref<mBitmap>& tile : {Ref<mBitmap>(), makeRef<mBitmap>(Image::createImage(1, 1))}) {
        Skin::imgConerGui.fill(tile);
        Skin::imgsub_frame_info = Skin::imgsub_frame_info_2 = Skin::imgLineTrade = Skin::imgTf0 = tile;
        tick();
        // One point inside each of the two frames: both have to be filled although the tiles give
        // them no usable border.
        EXPECT_EQ(inkIn({50, 50, 1, 1}) + inkIn({200, 50, 1, 1}), 2);
    }
}

TEST_F(PaintTest, ASoftKeyStandsInItsSlotUnlessItHasAPlace) {
    const Ref<Command> left = command("Left", 1), right = command("Right", 2);
    right->setPos(100, 100, nullptr, nullptr);
    stage->onPaint = [&](mGraphics& g) { Paint::paintCmdBar(g, left, nullptr, right); };
    tick();
    EXPECT_GT(inkIn({0, 214, 70, 26}), 0);
    EXPECT_GT(inkIn({100, 100, right->w, right->h}), 0);
    // Covers the centre and right slots. The right command has its own position, so drawing it in
    // its slot as well would show here.
    EXPECT_EQ(inkIn({70, 214, 330, 26}), 0);
}

TEST_F(PaintTest, TheItemPanelHasARowForEachDetailAndWrapsItsOptionsBelow) {
    const Ref<Item> item = makeRef<Item>();
    item->template_ = makeRef<ItemTemplate>(1, Item::TYPE_KIEM, 0, "Sword", "", 1, 0, 0, false);
    item->template_->despaint = {"Sharp"};
    bool shop = false;
    stage->onPaint = [&](mGraphics& g) {
        shop ? Paint::paintItemInfo(g, item, 0, 0, true) : Paint::paintItemInfo(g, item, 0, 0);
    };
    // Counts rows 12 apart, the first probed at y 32, and stops at the first blank one, so a gap
    // would hide whatever follows it.
    const auto rows = [&] {
        tick();
        int count = 0;
        while (inkIn({0, 28 + 12 * count + 4, 140, 5}) > 0) ++count;
        return count;
    };
    EXPECT_EQ(rows(), 4);
    // Values that match no known gender, class or country must be survived; they cost one row, 4
    // down to 3.
    item->template_->gender = -1;
    item->template_->clazz = item->template_->quocgia = 99;
    EXPECT_EQ(rows(), 3);
    item->template_->type = Item::TYPE_MP;
    EXPECT_EQ(rows(), 1);
    shop = true;
    EXPECT_EQ(rows(), 2);

    const Ref<ItemOption> option = makeRef<ItemOption>();
    option->optionTemplate = makeRef<ItemOptionTemplate>();
    option->optionTemplate->name = "Raises the damage of every attack by # points";
    item->options.addElement(option);
    item->options.addElement(option);
    // The two rows of before plus two options that each wrap onto two lines.
    EXPECT_EQ(rows(), 6);
    EXPECT_EQ(inkIn({141, 0, 50, 200}), 0);
    item->template_ = nullptr;
    // Without a template only the four option lines are left.
    EXPECT_EQ(rows(), 4);
}

}  // namespace
