#pragma once

#include <string>

#include "core/Array.h"
#include "core/Ref.h"
#include "graphics/mBitmap.h"

class Command;
class Item;
class mFont;
class mGraphics;

// The skin of the interface: bars, frames, plates and the item panel.
class Paint {
public:
    static constexpr int COLORBACKGROUND = 0xF3AE58, COLORLIGHT = 0x923200, COLORDARK = 0x3C1400;
    static constexpr int COLORBORDER = 0xE84F00, COLORFOCUS = 0xFFFFFF;

    // Height of the soft-key strip.
    static inline int hTab = 24;
    static inline int lenCaption = 0;

    static void paintTabSoft(mGraphics& g);
    static void paintCmdBar(mGraphics& g, const Ref<Command>& left, const Ref<Command>& center,
                            const Ref<Command>& right);
    static void paintInputDlg(mGraphics& g, int x, int y, int w, int h, const Array<std::string>& lines);

    static void paintFrame(int x, int y, int w, int h, mGraphics& g);
    static void paintFrameKovalt(int x, int y, int w, int h, mGraphics& g);
    // The fill is always dark grey.
    static void SubFrame(int x, int y, int w, int h, mGraphics& g, int percenOpacity = 100);

    static void PaintBoxName(const std::string& name, int x, int y, int w, mGraphics& g);
    static void PaintBGListQuest(int x, int y, int w, mGraphics& g);
    static void PaintBGListQuestFocus(int x, int y, int w, mGraphics& g);
    static void PaintLine(int x, int y, int width, mGraphics& g);
    static void PaintBGMenuIcon(int x, int y, mGraphics& g);
    static void PaintBGSubIcon(int x, int y, int n, mGraphics& g);
    // `coutFc` runs through 0, 1 and 2 to make the corners pulse.
    static void paintFocus(mGraphics& g, int x, int y, int w, int h, int coutFc);

    // The bag's panel and the shop's. An empty item draws nothing.
    static void paintItemInfo(mGraphics& g, const Ref<Item>& itemInfo, int x, int y);
    static void paintItemInfo(mGraphics& g, const Ref<Item>& itemInfo, int x, int y, bool paintGia);
    // Gives the number of rows that the text takes.
    static int paintMultiLine(mGraphics& g, const Ref<mFont>& f, const std::string& str, int x, int y, int align);

protected:
    static void paintOutlines(mGraphics& g, int x, int y, int w, int h);
    // The top left corner's picture, turned to fit each corner.
    static void paintCorners(mGraphics& g, const Ref<mBitmap>& corner, int left, int top, int right, int bottom);
};
