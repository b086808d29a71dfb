#pragma once

#include <any>
#include <string>

#include "core/Array.h"
#include "core/Ref.h"
#include "graphics/mBitmap.h"
#include "ui/IActionListener.h"
#include "ui/RoomCommands.h"

class mFont;
class mGraphics;

// A labelled button or soft key. Without a listener it reports to the game screen's dispatcher.
class Command : public RoomCommands {
public:
    // Only this form breaks the caption into lines at "#".
    Command(std::string caption, const Weak<IActionListener>& actionListener, int action, std::any p = {});
    Command(std::string caption, const Weak<IActionListener>& actionListener, int action, std::any p, int x, int y);
    Command(std::string caption, int action, std::any p = {});
    Command(std::string caption, int action, int x, int y);

    // Does nothing for an action below 1, or when the listener is gone.
    void performAction() const;
    // Whether the pointer was released inside; also sets isFocus while it is held there.
    bool input();
    // How it is drawn: isFocus, unless it came from a press let go where this command did not see it, as under a box
    // that came meanwhile.
    bool looksFocused() const;
    // A picture also gives the command its size.
    void setPos(int x, int y, const Ref<mBitmap>& img, const Ref<mBitmap>& imgFocus);

    Array<std::string> captionLines() const { return subCaption.empty() ? Array<std::string>{caption} : subCaption; }
    // Breaks a caption that is wider than `width`, measuring the lines in `font`.
    void wrapCaption(const mFont& font, int width);

    void paint(mGraphics& g) const;
    // A wide button, made of the picture's left part and its mirror image.
    void paintW(mGraphics& g) const;
    void paintFocus(mGraphics& g, bool focused) const;
    void paint(mGraphics& g, int transform) const;
    // The flag's value is ignored; this form sets the caption higher.
    void paint(mGraphics& g, bool isUclip) const;

    std::string caption;
    // The caption as several lines; empty for one line.
    Array<std::string> subCaption;
    Weak<IActionListener> actionListener;
    int idAction = 0;
    Ref<mBitmap> back, focus, img, imgFocus;
    int x = 0, y = 0, w = 0, h = 0;
    bool isFocus = false;
    bool isNoPaintImage = false;
    std::any p;

private:
    static constexpr int kNoPress = -1;

    // The canvas's number of the press that focused it.
    int focusPress = kNoPress;

    void paintBackground(mGraphics& g, bool focused) const;
    void paintPicture(mGraphics& g, bool focused) const;
    void paintCaption(mGraphics& g, int centerX, int topOnPicture) const;
    int centredCaptionTop() const;
};
