/*
 * Paints a text field as a box, its text or placeholder, and a blinking caret, in that order. The
 * two paint methods differ in their pixel shifts and both hand over to paintAt, which settles
 * paintedText first because the box painters and the caret read it. A field with a picture in img
 * gets centred text; without one it gets a tiled frame and text that starts at the left. Each step
 * sets the clip it needs.
 */
#include <algorithm>

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "graphics/Image.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "platform/Text.h"
#include "ui/input/TField.h"

namespace {

// Fills the space between two end caps with whole middle tiles and one cropped piece. With a step
// of 10 and a width of 45, inner is 25: tiles go to x + 10 and x + 20, the 5 pixel rest goes to x
// + 30, and the mirrored cap covers the end. Below two steps of width, inner is negative and just
// the caps are drawn.
void paintFrame(mGraphics& g, bool focused, int x, int y, int width) {
    const Ref<mBitmap>& cap = focused ? loadImageInterface::imgTf2 : loadImageInterface::imgTf0;
    const Ref<mBitmap>& middle = focused ? loadImageInterface::imgTf3 : loadImageInterface::imgTf1;
    const int step = Image::getWidth(focused ? middle : cap);
    const int tileHeight = Image::getHeight(focused ? middle : cap);
    if (step < 1) return;

    const auto drawMiddle = [&](int left, int w, int h) {
        g.drawRegion(middle, 0, 0, w, h, mGraphics::TRANS_NONE, left, y, StaticObj::TOP_LEFT);
    };
    const int inner = width - 2 * step;
    const int rest = inner % step;
    g.drawImage(cap, x, y);
    for (int i = 1; i <= inner / step; ++i) drawMiddle(x + i * step, step, tileHeight);
    if (rest > 0) drawMiddle(x + width - step - rest, rest, Image::getHeight(middle));
    g.drawTransformed(cap, mGraphics::TRANS_MIRROR, x + width - Image::getWidth(cap), y, StaticObj::TOP_LEFT);
}

const mFont& placeholderFont(bool focused) {
    return focused ? *mFont::tahoma_7b_focus : *mFont::tahoma_7b_unfocus;
}

}  // namespace

void TField::paint(mGraphics& g) {
    // The caret steps back over the slack in every measured width.
    paintAt(g, y + 2, 2, img ? 1 : -8);
}

// The height is set before painting because paintAt centres the text and the caret on it.
void TField::paint(mGraphics& g, bool /*isUclip*/) {
    height = kBoxHeight;
    paintAt(g, y, 0, 1);
}

void TField::paintAt(mGraphics& g, int top, int textShift, int caretShift) {
    g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
    choosePaintedText();
    const int xText = x + TEXT_GAP_X + offsetX + textShift - 1;
    const int yText = top + (height - mFont::tahoma_8btf->getHeight()) / 2 - 2;
    if (img) {
        paintInputTfOther(g, top - 2 + img->getHeight() / 4, xText, yText);
    } else {
        paintInputTf(g, top - 2, xText, yText);
    }
    g.setClip(x + 3, top + 1, width - 4, height - 2);
    // The caret shows during one CARET_SHOWING_TIME out of three, and stays lit while
    // showCaretCounter runs down.
    const bool lit = showCaretCounter > 0 || counter / CARET_SHOWING_TIME % 3 == 0;
    if (isFocus && keyInActiveState == 0 && lit) paintCaret(g, top, caretShift);
    GameCanvas::resetTrans(g);
}

void TField::paintInputTf(mGraphics& g, int top, int xText, int yText) const {
    // isPaintImg leaves the frame out; the text is still drawn.
    if (!isPaintImg) paintFrame(g, isFocus, x, top, width);
    g.setClip(x + 3, top + 1, width - 4, height);
    if (paintedText.empty()) {
        const mFont& font = isSmallFont ? *mFont::tahoma_7_white_size6 : placeholderFont(isFocus);
        font.drawString(g, name, xText + 1, yText + 2, mFont::LEFT);
    } else if (isSmallFont) {
        mFont::tahoma_7_white_size6->drawString(g, paintedText, xText, yText + 1, mFont::LEFT);
    } else {
        const mFont& font = isFocus ? *mFont::tahoma_8btf_unfocus : *mFont::tahoma_8btf;
        font.drawString(g, paintedText, xText, yText - 1, mFont::LEFT);
    }
}

void TField::paintInputTfOther(mGraphics& g, int top, int xText, int yText) const {
    const int half = img->getWidth() / 2;
    if (!isPaintImg) g.drawImage(img, x + half, top, StaticObj::VCENTER_HCENTER);
    g.setClip(x + 3, top + 1 - mScreen::HSTRING / 2, width - 4, height);
    if (paintedText.empty()) {
        placeholderFont(isFocus).drawString(g, name, xText + 3 + half, yText, mFont::CENTER);
    } else {
        mFont::tahoma_8btf->drawString(g, paintedText, xText + half, yText, mFont::CENTER);
    }
}

void TField::paintCaret(mGraphics& g, int top, int shift) const {
    const mFont& font = isSmallFont && !img ? *mFont::tahoma_7_white_size6 : *mFont::tahoma_8btf;
    // The width of the text before the caret gives its place, so caretPos must be an index into
    // paintedText.
    const int beforeCaret = font.getWidth(Text::slice(paintedText, 0, caretPos));
    const int left = x + TEXT_GAP_X + offsetX + shift - CARET_WIDTH;
    const int centred = top + (height - CARET_HEIGHT) / 2;
    g.setColor(0xFFFFFF);
    if (img) {
        // Centred text ends half its width to the right of the middle, hence the halving: 60
        // pixels before the caret move it by 30. The cap at width stops it half a field from the
        // middle.
        g.fillRect(left + img->getWidth() / 2 + std::min(beforeCaret, width) / 2, centred - 5, CARET_WIDTH,
                   CARET_HEIGHT);
    } else if (isSmallFont) {
        g.fillRect(left + beforeCaret, top + height / 2 - CARET_HEIGHT / 2 + 2, CARET_WIDTH, CARET_HEIGHT - 4);
    } else {
        g.fillRect(left + beforeCaret, centred, CARET_WIDTH, CARET_HEIGHT);
    }
}
