/*
 * Draws a button and links the pointer to an action. `input` only records the focus and reports a
 * release; the action runs when `performAction` is called. The focus is kept with the number of
 * its press, which `looksFocused` checks again at each painting. The painting methods share the
 * helpers for background, picture and caption, and differ mainly in where the caption stands.
 */
#include "ui/Command.h"

#include <utility>

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "core/Util.h"
#include "game/GameScr.h"
#include "graphics/Image.h"
#include "graphics/StaticObj.h"
#include "graphics/mFont.h"

namespace {

constexpr int kLineStep = 10;
// Where the caption stands on a command without a picture.
constexpr int kBareCaptionTop = 6;
// Too long for its button when it is placed like the others.
constexpr const char* kLoginCaption = "Đăng nhập";

const mFont& captionFont() {
    return *mFont::tahoma_7b_white;
}

}  // namespace

Command::Command(std::string caption, const Weak<IActionListener>& actionListener, int action, std::any p)
    : Command(std::move(caption), actionListener, action, std::move(p), 0, 0) {
    // `this->` is needed, as the parameter of the same name has been moved from. `caption` keeps
    // its "#" signs; of the painting methods, only `paint(g)` draws the lines instead.
    if (this->caption.find('#') != std::string::npos) subCaption = Util::split(this->caption, "#");
}

Command::Command(std::string caption, const Weak<IActionListener>& actionListener, int action, std::any p, int x, int y)
    : caption(std::move(caption)),
      actionListener(actionListener),
      idAction(action),
      x(x),
      y(y),
      w(tScreen::cmdW),
      h(tScreen::cmdH),
      p(std::move(p)) {}

Command::Command(std::string caption, int action, std::any p)
    : Command(std::move(caption), nullptr, action, std::move(p), 0, 0) {}

Command::Command(std::string caption, int action, int x, int y)
    : Command(std::move(caption), nullptr, action, {}, x, y) {}

void Command::performAction() const {
    // A listener that has gone stops here, so its action does not fall through to the game screen,
    // which serves commands that never had one.
    if (idAction < 1 || actionListener.expired()) return;
    // The receiver may change or drop this command.
    const std::any parameter = p;
    if (actionListener) {
        actionListener->perform(idAction, parameter);
    } else {
        GameScr::gI()->actionPerform(idAction, parameter);
    }
    GameCanvas::clearPointerEvent();
}

bool Command::input() {
    const bool inside = GameCanvas::isPoint(x, y, w, h);
    isFocus = inside && GameCanvas::isPointerDown;
    focusPress = isFocus ? GameCanvas::pressNumber : kNoPress;
    if (!inside || !GameCanvas::isPointerJustRelease) return false;
    // A release that was no click is used up here but still gives true; after a click the flag
    // stays set.
    if (!GameCanvas::isPointerClick) GameCanvas::isPointerJustRelease = false;
    return true;
}

bool Command::looksFocused() const {
    // While there is no press number, an `isFocus` set from outside is shown as it stands.
    return isFocus && (focusPress == kNoPress || !GameCanvas::isPressGone(focusPress));
}

void Command::setPos(int x, int y, const Ref<mBitmap>& img, const Ref<mBitmap>& imgFocus) {
    this->x = x;
    this->y = y;
    this->img = img;
    this->imgFocus = imgFocus;
    // Without a picture the command keeps the size it had, at first that of tScreen.
    if (img) {
        w = img->getWidth();
        h = img->getHeight();
    }
}

void Command::wrapCaption(const mFont& font, int width) {
    if (mFont::tahoma_7_white->getWidth(caption) > width) subCaption = font.splitFontArray(caption, width);
}

void Command::paint(mGraphics& g) const {
    if (!isNoPaintImage) {
        const bool focused = looksFocused();
        paintBackground(g, focused);
        paintPicture(g, focused);
    }
    if (subCaption.empty()) {
        paintCaption(g, x + w / 2, centredCaptionTop());
        return;
    }
    // Half a step up balances two lines around the place of a single one: if that is 8 below `y`,
    // they stand at 3 and 13.
    const int top = y + centredCaptionTop() - kLineStep / 2;
    for (int i = 0; i < subCaption.size(); ++i) {
        captionFont().drawString(g, subCaption[i], x + w / 2, top + kLineStep * i, mFont::CENTER);
    }
}

void Command::paintW(mGraphics& g) const {
    paintBackground(g, looksFocused());
    // For w = 100 each half is 48 wide, centred at 25 and 73, so they cover 1 to 49 and 49 to 97.
    // The caption is centred on the seam at 49.
    const int half = w / 2 - 2;
    const int height = Image::getHeight(img);
    const int middle = y + height / 2;
    g.drawRegion(img, 0, 0, half, height, mGraphics::TRANS_NONE, x + w / 4, middle, StaticObj::VCENTER_HCENTER);
    g.drawRegion(img, 0, 0, half, height, mGraphics::TRANS_MIRROR, x + 3 * w / 4 - 2, middle,
                 StaticObj::VCENTER_HCENTER);
    paintCaption(g, x + w / 2 - 1, centredCaptionTop());
}

// The caller decides on the highlight here, whatever `isFocus` says, and the caption is drawn as
// one line even when `subCaption` is filled.
void Command::paintFocus(mGraphics& g, bool focused) const {
    paintBackground(g, focused);
    paintPicture(g, focused);
    paintCaption(g, x + w / 2, centredCaptionTop());
}

void Command::paint(mGraphics& g, int transform) const {
    const bool focused = looksFocused();
    paintBackground(g, focused);
    int centerX = x + w / 2;
    if (img) {
        g.drawTransformed(focused ? imgFocus : img, transform, x + img->getWidth() / 2, y + img->getHeight() / 2,
                          StaticObj::VCENTER_HCENTER);
        centerX -= img->getHeight() / 2 + (caption == kLoginCaption ? 8 : 0);
    }
    // Passing kBareCaptionTop puts the caption at the same height with or without a picture.
    paintCaption(g, centerX, kBareCaptionTop);
}

void Command::paint(mGraphics& g, bool /*isUclip*/) const {
    const bool focused = looksFocused();
    paintBackground(g, focused);
    paintPicture(g, focused);
    const int height = Image::getHeight(img);
    // Where the caption ends, not where it starts: with a picture 24 high and a font 12 high, it
    // ends at 18 and starts at 6.
    const int bottom = caption == kLoginCaption ? height / 2 : 3 * height / 4;
    paintCaption(g, x + w / 2, bottom - captionFont().getHeight());
}

void Command::paintBackground(mGraphics& g, bool focused) const {
    g.drawImage(back, x, y);
    if (focused) g.drawImage(focus, x, y);
}

void Command::paintPicture(mGraphics& g, bool focused) const {
    if (!img) return;
    g.drawImage(focused ? imgFocus : img, x + img->getWidth() / 2, y + img->getHeight() / 2,
                StaticObj::VCENTER_HCENTER);
}

// `topOnPicture` counts down from `y`. It is ignored without a picture, because the callers mostly
// derive it from the picture's height.
void Command::paintCaption(mGraphics& g, int centerX, int topOnPicture) const {
    captionFont().drawString(g, caption, centerX, y + (img ? topOnPicture : kBareCaptionTop), mFont::CENTER);
}

int Command::centredCaptionTop() const {
    // A picture 24 high and a font 12 high give 12 - 6 + 2 = 8.
    return Image::getHeight(img) / 2 - captionFont().getHeight() / 2 + 2;
}
