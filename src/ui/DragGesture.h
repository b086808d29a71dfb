#pragma once

#include <array>

// The press, drag and fling along one axis that all lists and menus share. `p` is the pointer's place on that axis.
class DragGesture {
public:
    int pointerDownTime = 0;
    int pointerDownFirstX = 0;
    // The last three places, newest first.
    std::array<int, 3> pointerDownLastX{};
    bool pointerIsDowning = false;
    // The press stopped a fling, so it selects nothing.
    bool isDownWhenRunning = false;
    // Hundredths of a pixel per tick.
    int cmRun = 0;
    // The canvas's number of the press under way.
    int press = 0;
    int selectedBeforePress = -1;

protected:
    // The owner's variables for one direction.
    struct Axis {
        int& offset;
        int& target;
        int& velocity;
        int& sixteenths;
        int limit;

        int clamped(int position) const;
    };

    // `selected` is the selection before it, which a release that this gesture never sees gives back.
    void beginPress(int p, int selected = -1);
    // The press under way came up where this gesture did not see it, as under a box that came meanwhile.
    bool lostItsRelease() const;
    // Ends it where the pointer was last seen: a drag settles, and the selection is as before the press, since a
    // row held until selected was never chosen.
    void endUnseen(const Axis& axis, int& selected);
    // True once, when the pointer has rested where it went down.
    bool takeHold(int p);
    // Records the place and gives the movement since the last one.
    int sample(int p);
    // One tick of a press in progress: a hold selects `underPointer`, and a move drops the selection and drags.
    void follow(const Axis& axis, int p, int& selected, int underPointer);
    // True when the release at `p` is a tap.
    bool takeTap(int p);
    bool wasLongPress() const;
    // After a drag: springs back from beyond an end, or starts a fling.
    void settle(const Axis& axis, int p);
    void startFling(int p);
    void endPress();

    // Steps the selection through `count` items, wrapping around, and scrolls it into the middle of `extent`.
    static void moveAlong(const Axis& axis, int& selected, int step, int count, int itemSize, int extent);
    // At half speed beyond an end.
    static void drag(const Axis& axis, int moved);
    void fling(const Axis& axis);
    void ease(const Axis& axis) const;
};
