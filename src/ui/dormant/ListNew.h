#pragma once

#include "ui/DragGesture.h"

// A vertical list that also moves by key. The pointer only scrolls it; its offsets are named for x all the same.
class ListNew : public DragGesture {
public:
    ListNew(int x, int y, int maxW, int maxH, int itemH, int maxSize, int limX)
        : x(x), y(y), maxW(maxW), maxH(maxH), itemH(itemH), maxSize(maxSize), cmxLim(limX) {}

    void updateMenu();
    void updateMenuKey();
    void update_Pos_UP_DOWN();
    void updatePos_LEFT_RIGHT();
    void moveCamera();

    int x, y, maxW, maxH, itemH, maxSize, cmxLim;
    // The item chosen by key; -1 after a drag.
    int value = 0;
    int cmtoX = 0, cmx = 0, cmdx = 0, cmvx = 0;

private:
    Axis axis() { return {cmx, cmtoX, cmvx, cmdx, cmxLim}; }
    void followPointer(int p);
};
