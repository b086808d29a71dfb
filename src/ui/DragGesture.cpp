/*
 * Turns pointer places into a selection, a scroll position and a fling along one axis. A press
 * goes from `beginPress` through `follow` on each tick to `takeTap` or `settle`, and then
 * `endPress`; `endUnseen` closes one whose release was missed. Between presses `fling` pushes the
 * target on and `ease` draws the offset after it. The scroll variables belong to the owner and are
 * reached through the references in Axis, so even const methods change them.
 */
#include "ui/DragGesture.h"

#include <algorithm>
#include <cstdlib>

#include "app/GameCanvas.h"

namespace {

constexpr int kHoldTicks = 5;
constexpr int kTapDistance = 20;
constexpr int kFlickDistance = 10;
constexpr int kFlingSpeed = 1000, kSlowestFling = 112;
// Marks a press that has already selected something.
constexpr int kPressUsed = -1000;

}  // namespace

int DragGesture::Axis::clamped(int position) const {
    // Unlike std::clamp, this is also defined for a limit below 0, and then gives the limit.
    return std::min(std::max(position, 0), limit);
}

void DragGesture::beginPress(int p, int selected) {
    selectedBeforePress = selected;
    // All three places are filled, so that the first samples show no movement left from an earlier
    // press.
    pointerDownLastX.fill(p);
    pointerDownFirstX = p;
    pointerIsDowning = true;
    press = GameCanvas::pressNumber;
    // Must be read before `cmRun` is cleared on the next line.
    isDownWhenRunning = cmRun != 0;
    cmRun = 0;
}

bool DragGesture::lostItsRelease() const {
    return pointerIsDowning && GameCanvas::isPressGone(press);
}

void DragGesture::endUnseen(const Axis& axis, int& selected) {
    selected = selectedBeforePress;
    settle(axis, pointerDownLastX[0]);
    endPress();
}

bool DragGesture::takeHold(int p) {
    if (!wasLongPress() || p != pointerDownFirstX || isDownWhenRunning) return false;
    // The mark makes a hold count once, and also fails the distance test in `takeTap`, so the
    // release does not select again.
    pointerDownFirstX = kPressUsed;
    return true;
}

int DragGesture::sample(int p) {
    pointerDownLastX = {p, pointerDownLastX[0], pointerDownLastX[1]};
    // After the shift, slot 1 holds the place of the previous sample.
    return p - pointerDownLastX[1];
}

void DragGesture::follow(const Axis& axis, int p, int& selected, int underPointer) {
    ++pointerDownTime;
    if (takeHold(p)) selected = underPointer;
    const int moved = sample(p);
    if (moved != 0) selected = -1;
    drag(axis, moved);
}

bool DragGesture::takeTap(int p) {
    const bool near =
        std::abs(p - pointerDownLastX[0]) < kTapDistance && std::abs(p - pointerDownFirstX) < kTapDistance;
    if (!near || isDownWhenRunning) return false;
    cmRun = 0;
    pointerDownFirstX = kPressUsed;
    return true;
}

bool DragGesture::wasLongPress() const {
    return pointerDownTime > kHoldTicks;
}

void DragGesture::settle(const Axis& axis, int p) {
    if (isDownWhenRunning) return;
    const int inside = axis.clamped(axis.offset);
    if (inside != axis.offset) {
        axis.target = inside;
    } else {
        startFling(p);
    }
}

void DragGesture::startFling(int p) {
    // Measured from the oldest of the three places. A move from 20 to 40 is 20, beyond the flick
    // distance, so the speed becomes -1000: the content follows the pointer and the offset falls.
    const int moved = p - pointerDownLastX[2];
    cmRun = 0;
    if (moved > kFlickDistance) cmRun = -kFlingSpeed;
    if (moved < -kFlickDistance) cmRun = kFlingSpeed;
}

void DragGesture::endPress() {
    pointerIsDowning = false;
    pointerDownTime = 0;
}

void DragGesture::moveAlong(const Axis& axis, int& selected, int step, int count, int itemSize, int extent) {
    selected += step;
    if (selected >= count) selected = 0;
    if (selected < 0) selected = count - 1;
    // With items of 30, selection 3 and an extent of 100, this is 120 - 50 = 70, before clamping.
    axis.target = axis.clamped(itemSize * (selected + 1) - extent / 2);
    // At the first and last item the list jumps there instead of gliding, so wrapping around does
    // not scroll through everything.
    if (selected == 0 || selected == count - 1) axis.offset = axis.target;
}

void DragGesture::drag(const Axis& axis, int moved) {
    axis.target = axis.clamped(axis.target - moved);
    // The target stays within the ends while the offset may leave them; the gap is what `ease`
    // closes after the release.
    axis.offset -= axis.clamped(axis.offset) == axis.offset ? moved : moved / 2;
}

void DragGesture::fling(const Axis& axis) {
    if (cmRun == 0 || pointerIsDowning) return;
    const int wanted = axis.target + cmRun / 100;
    axis.target = axis.clamped(wanted);
    // Once an end cuts the target short, the offset is no longer moved along, and `ease` covers
    // the rest.
    if (axis.target == wanted) axis.offset = wanted;
    // A speed of 1000 moves 10 pixels in its tick, then 9 at 900, and so on until it is below the
    // slowest fling.
    cmRun = std::abs(cmRun) < kSlowestFling ? 0 : cmRun * 9 / 10;
}

// Closes a quarter of the gap.
void DragGesture::ease(const Axis& axis) const {
    if (axis.offset == axis.target || pointerIsDowning) return;
    axis.velocity = 4 * (axis.target - axis.offset);
    axis.sixteenths += axis.velocity;
    // The remainder is carried over, so small gaps still close: a gap of 10 gives 40 sixteenths,
    // which is 2 pixels with 8 sixteenths kept. The shift and the mask also agree for negative
    // values.
    axis.offset += axis.sixteenths >> 4;
    axis.sixteenths &= 15;
}
