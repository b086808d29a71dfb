#pragma once

#include "windows/character/MainTabNew.h"

class Scroll;
class TField;

// The character's statistics, and the eight gates on which attribute points are spent.
class TabInfoChar : public MainTabNew {
public:
    static constexpr int kGates = 8;

    explicit TabInfoChar(std::string name);
    // The layout tables are constants; nothing is left to build.
    static void loadbegin() {}

    void update() override;
    void updateKey() override;
    void keypress(int keyCode) override;
    void paint(mGraphics& g) override;

    // The gate whose points are being entered, or -1.
    int indexFocus = -1;
    Ref<TField> tfPoint;

private:
    void beginEntry(int gate);
    void sendEntry();
    void paintGates(mGraphics& g) const;
    void paintStatistics(mGraphics& g);

    Ref<Scroll> infoPaintChar;
    Ref<mBitmap> imgnv, bt_Plus_0;
};
