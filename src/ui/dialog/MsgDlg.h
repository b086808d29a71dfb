#pragma once

#include <cstdint>
#include <string>

#include "core/Array.h"
#include "ui/dialog/Dialog.h"

// The message box. A tap outside it dismisses it, unless it is waiting.
class MsgDlg : public Dialog {
public:
    // The body and the title strip; the pressed and the normal button.
    static inline Array<Ref<mBitmap>> imgpopup = Array<Ref<mBitmap>>(2);
    static inline Array<Ref<mBitmap>> imgbtnpopup = Array<Ref<mBitmap>>(2);

    static void loadbegin();

    // These lay the box out without showing it, and end the wait and timed modes.
    void setInfo(const std::string& message, Ref<Command> leftCmd, Ref<Command> centerCmd, Ref<Command> rightCmd);
    void setInfo(const std::string& message);
    // In seconds.
    void setTimeLive(int time);
    void pleasewait();

    void show() override;
    void paint(mGraphics& g) override;
    void update() override;

    static constexpr int w = 240, h = 110, padLeft = 30;

    Array<std::string> info;
    std::string text;
    int y = 0;
    // Draws the text as one line followed by moving dots.
    bool isPaintCham = false;

    // Closes itself after timeShow ticks.
    bool isWait = false;
    int timeShow = 0;
    // Closes itself after timeLive seconds.
    bool isDlgTime = false;
    int timeLive = 0;
    std::int64_t timestart = 0;

private:
    void setMessage(const std::string& message);
    void placeButton(const Ref<Command>& command, int x) const;
    // The rows that the words need beyond the two of a short box, and how far up and down the box grows for them.
    int extraRows() const;
    static int rowPitch();
    int rise() const;
    int drop() const;
    int shownExtraRows() const;
    void paintBox(mGraphics& g) const;
    void paintMessage(mGraphics& g) const;
    bool isTappedOutside() const;
};
