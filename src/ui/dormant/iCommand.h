#pragma once

#include <cstdint>
#include <string>

#include "core/Array.h"
#include "core/Ref.h"

class FrameImage;
class mGraphics;
class tScreen;

// A touch button that is placed by its centre and reports to a screen by index.
class iCommand {
public:
    static inline int wButtonCmd = 70, hButtonCmd = 24;

    iCommand(std::string caption, int index, int subIndex = -1, const Weak<tScreen>& target = nullptr);

    // Without a frame strip the button has the standard size.
    void setPos(int x, int y, const Ref<FrameImage>& frames, const std::string& newCaption);
    // The name is shown, shifted by (dx, dy), only while the button is pressed.
    void setPos_ShowName(int x, int y, const Ref<FrameImage>& frames, const std::string& name, int dx, int dy);
    void setPosXY(int x, int y);
    // An animation of `count` frames that stands in for the caption.
    void setFraCaption(const Ref<FrameImage>& frames, int count = 1, int first = 0);
    bool isPosCmd() const { return xCmd > 0 && yCmd > 0; }

    void perform() const;
    void update() {}
    // Fires on the press.
    void updatePointer() const;
    // For a button inside scrolled content; fires on the release.
    void updatePointer(int cmx, int cmy);
    void updatePointerShow(int cmx, int cmy);
    // A placed button ignores the given centre.
    void paint(mGraphics& g, int x, int y) const;

    std::string caption, clickCaption;
    Array<std::string> subCaption;
    Weak<tScreen> Pointer;
    std::int8_t indexMenu = 0, subIndex = -1;
    Ref<FrameImage> fraImgCaption, fraImageCmd;
    int nframe = 1, beginframe = 0;
    int wimgCmd = wButtonCmd, himgCmd = hButtonCmd;
    int xCmd = -1, yCmd = -1;
    // 1 while pressed.
    int frameCmd = 0;
    int xdich = 0, ydich = 0;

private:
    bool isUnderPointer(int cmx, int cmy, int margin) const;
};
