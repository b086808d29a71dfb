#pragma once

#include "core/Ref.h"
#include "platform/Rect.h"

class Scroll;
class TField;
class mGraphics;

// The emoticon picker. It is painted only while GameScr::isPaintZone is set.
class Iconchat {
public:
    static constexpr int columns = 6, indexSize = 28;
    // The emoticon on the buttons that open a picker.
    static constexpr int kButtonEmoticon = 7;

    Iconchat(int x, int y);

    void updateKeySelectIconChat();
    // Appends the chosen emoticon's code and forgets the choice. False when there is none.
    bool appendChoiceTo(TField& field);
    bool holdsPointer() const;
    void paint(mGraphics& g);

    const Rect grid;
    int indexSelect = -1;

private:
    void paintFrameIconchat(mGraphics& g) const;

    Ref<Scroll> scrMain;
};
