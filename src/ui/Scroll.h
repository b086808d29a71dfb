#pragma once

#include "core/Ref.h"
#include "ui/DragGesture.h"

class mGraphics;

class ScrollResult {
public:
    bool isDowning = false;
    int selected = -1;
    // A tap or a completed hold chose `selected` in this tick.
    bool isFinish = false;
};

// The touch controller of a list or grid. The selection may lie beyond the last item: its users check it.
class Scroll : public DragGesture {
public:
    // No list reads these; the game screen has its own.
    static inline int indexSize = 28, indexTitle = 0, indexSelect = 0, indexRow = -1, indexMenu = 0, indexCard = -1;
    static inline int indexRowMax = 0;
    static const Ref<Scroll> scrMain;

    static Ref<Scroll> gI();

    // `nItem` counts the rows of a grid.
    void setStyle(int nItem, int itemSize, int x, int y, int w, int h, bool upDown, int perLine);
    void setStyle(int nItem, int itemSize, int x, int y, int w, int h, bool upDown, bool leftRight, int perLine);
    void setStyleWH(int nItem, int itemW, int itemH, int x, int y, int w, int h, bool upDown, int perLine);
    // Back to the start; the selection stays.
    void clear();
    // Eases until the item at that content position is centred.
    void moveTo(int to);

    ScrollResult updateKey();
    ScrollResult updateKeyScrollUpDown2();
    ScrollResult updateKeyScrollUpDown();
    ScrollResult updateKeyScrollUpDownWH();
    ScrollResult updateKeyScrollLeftRight();
    void updatecm();

    // Clips, and replaces the translation by the content's offset.
    void setClip(mGraphics& g) const;
    void setClip(mGraphics& g, int x, int y, int w, int h) const;

    // Targets, offsets, easing steps and their remainders.
    int cmtoX = 0, cmtoY = 0, cmx = 0, cmy = 0, cmvx = 0, cmvy = 0, cmdx = 0, cmdy = 0;
    int xPos = 0, yPos = 0, width = 0, height = 0;
    int cmxLim = 0, cmyLim = 0;
    int selectedItem = 0;
    int ITEM_SIZE = 0, nITEM = 0, ITEM_SIZEW = 0, ITEM_SIZEH = 0, ITEM_PER_LINE = 0;
    bool styleUPDOWN = true, styleLeftRight = false, iswh = false;

private:
    Axis horizontal() { return {cmx, cmtoX, cmvx, cmdx, cmxLim}; }
    Axis vertical() { return {cmy, cmtoY, cmvy, cmdy, cmyLim}; }
    bool isHorizontal() const { return styleLeftRight || !styleUPDOWN; }
    void setArea(int nItem, int x, int y, int w, int h, int perLine);
    void setLimit(bool upDown, int itemW, int itemH);
    void beginPressInside(int p);
    void letGoOfRow(int p);
    int columnAt(int itemW) const;
    int rowAt(int offset, int itemH) const;
    int itemAt(int offset, int itemW, int itemH) const;
    ScrollResult updateVertical(bool released, int itemW, int itemH);
};
