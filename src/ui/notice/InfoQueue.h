#pragma once

#include <string>

#include "core/mVector.h"
#include "ui/notice/InfoItem.h"

// Lines that take turns sliding through a strip. Lines that begin alike are merged.
class InfoQueue {
public:
    enum class State { SlideIn, Hold, RunOut, Pause, Next };

    // A leaving line speeds up once its end is `rushMargin` from the right edge.
    InfoQueue(int rushMargin, bool keepNumbersWhole) : rushMargin_(rushMargin), keepNumbersWhole_(keepNumbersWhole) {}

    // False when the text was merged into another line and must not be queued.
    bool makeRoomFor(const std::string& text);
    // Merges the text if it can.
    bool canMergeString(const std::string& text);
    void update();
    bool isEmpty() const { return p1 == State::Next && infoWaitToShow.empty(); }

    mVector<Ref<InfoItem>> infoWaitToShow;
    Ref<InfoItem> info;
    State p1 = State::Next;
    // Ticks spent in the state.
    int p2 = 0;
    int x = 0, strWidth = 0, limLeft = 2;

private:
    bool mergeByPrefix(InfoItem& line, const std::string& text) const;
    void enter(State state);
    void showNext();

    int rushMargin_;
    bool keepNumbersWhole_;
};
