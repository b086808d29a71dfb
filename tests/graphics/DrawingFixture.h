/*
 * Gives drawing tests a black screen, a four-coloured picture and two ways to read the result
 * back: the box around the ink and the colours at that box's corners. A test draws through the
 * shared graphics object, then compares device pixels, and clears the screen between draws because
 * ink adds up. The box shows place and size, while the corners show which way the picture was
 * turned.
 */
#pragma once

#include <algorithm>
#include <ostream>

#include "graphics/Image.h"
#include "graphics/dormant/EffectGraphics.h"
#include "platform/Screen.h"
#include "support/HostFixture.h"

// GoogleTest finds this by argument lookup and prints a failed comparison as numbers instead of
// raw bytes.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.x << ", " << rect.y << ", " << rect.w << ", " << rect.h << ")";
}

// A black screen and a picture of 40 by 20 device pixels, whose quarters are red, green (top), blue and white.
class DrawingFixture : public HostFixture {
protected:
    static constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

    DrawingFixture() {
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x) {
                const int color = y < 10 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite);
                picture->image->texture->setPixel(x, y, Color::fromRgb(color).argb());
            }
        }
        clear();
    }

    static void clear() { Screen::fill(Screen::kBounds, 0xFF000000); }

    // The box around everything drawn.
    static Rect inked() {
        // The edges start inside out so that the first inked pixel sets them all. Right and bottom
        // are exclusive, and right stays 0 on a blank screen, which gives the empty box. Black ink
        // is not noticed.
        int left = Screen::kWidth, top = Screen::kHeight, right = 0, bottom = 0;
        for (int y = 0; y < Screen::kHeight; ++y) {
            for (int x = 0; x < Screen::kWidth; ++x) {
                if (pixel(x, y) == 0) continue;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
        return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
    }

    // Top left, top right, bottom left, bottom right.
    static std::vector<int> corners() {
        // Needs ink on the screen: an empty box would put the right edge at -1.
        const Rect box = inked();
        const int right = box.x + box.w - 1;
        const int bottom = box.y + box.h - 1;
        return {pixel(box.x, box.y), pixel(right, box.y), pixel(box.x, bottom), pixel(right, bottom)};
    }

    EffectGraphics g;
    // Drawing calls count in units of 2 device pixels, so the whole picture is 20 by 10 to them.
    Ref<mBitmap> picture = makeRef<mBitmap>(Image::createImage(40, 20));
};
