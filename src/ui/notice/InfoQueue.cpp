/*
 * Holds waiting lines and moves one of them, `info`, through the states of p1. Text must pass
 * makeRoomFor() before it is appended to infoWaitToShow: that call merges it into an existing line
 * or, when the list is full, drops the oldest waiting one. p2 counts ticks within a state, so
 * states must be changed through enter(), which resets it.
 */
#include "ui/notice/InfoQueue.h"

#include "app/GameCanvas.h"
#include "platform/Text.h"

namespace {

constexpr int kMaxWaiting = 11;
constexpr std::size_t kSharedPrefix = 8;
// Lines that never leave the queue would otherwise take up one speaker's chat without end.
constexpr std::size_t kMaxMergedBytes = 1000;
constexpr int kPauseTicks = 10;

}  // namespace

bool InfoQueue::makeRoomFor(const std::string& text) {
    if (canMergeString(text)) return false;
    if (infoWaitToShow.size() >= kMaxWaiting) infoWaitToShow.removeElementAt(0);
    return true;
}

bool InfoQueue::canMergeString(const std::string& text) {
    const Ref<InfoItem> last = infoWaitToShow.elementAt(infoWaitToShow.size() - 1);
    if ((info && info->s == text) || (last && last->s == text)) return true;
    // This relies on the order of the enum: only a line that is sliding in or holding takes more
    // text, and its hold starts over.
    if (info && p1 <= State::Hold && mergeByPrefix(*info, text)) {
        enter(State::Hold);
        return true;
    }
    return last && mergeByPrefix(*last, text);
}

bool InfoQueue::mergeByPrefix(InfoItem& line, const std::string& text) const {
    if (line.s.size() > kMaxMergedBytes) return false;
    const std::u32string old = Text::decode(line.s), added = Text::decode(text);
    if (old.size() < kSharedPrefix || !added.starts_with(old.substr(0, kSharedPrefix))) return false;
    const auto startsNumber = [this](char32_t c) { return keepNumbersWhole_ && c >= '0' && c <= '9'; };
    // With keepNumbersWhole_, "You got 15 xu" plus "You got 12 xu" stops at the 1 and appends ",
    // 12 xu"; without it, ", 2 xu".
    std::size_t i = kSharedPrefix - 1;
    while (i < old.size() && i < added.size() && old[i] == added[i] && !startsNumber(added[i])) ++i;
    line.s += ", " + Text::encode(added.substr(i));
    return true;
}

void InfoQueue::update() {
    switch (p1) {
        case State::SlideIn:
            x += (limLeft - x) / 3;
            // Integer division makes the step 0 at a distance of 2, so waiting for x == limLeft
            // would never end.
            if (x - limLeft <= 2) {
                x = limLeft + 2;
                enter(State::Hold);
            }
            break;
        case State::Hold:
            if (++p2 > info->speed) enter(State::RunOut);
            break;
        case State::RunOut:
            x -= x + strWidth < limLeft + GameCanvas::w - rushMargin_ ? 6 : 2;
            if (x + strWidth < limLeft) enter(State::Pause);
            break;
        case State::Pause:
            if (++p2 > kPauseTicks) enter(State::Next);
            break;
        case State::Next: showNext(); break;
    }
}

void InfoQueue::enter(State state) {
    p1 = state;
    p2 = 0;
}

void InfoQueue::showNext() {
    const Ref<InfoItem> first = infoWaitToShow.elementAt(0);
    infoWaitToShow.removeElementAt(0);
    // A repeat is dropped and the state stays Next, so the following update() tries another line.
    if (first && info && first->s == info->s) return;
    info = first;
    if (!info) return;
    strWidth = info->f->getWidth(info->s);
    x = GameCanvas::w;
    enter(State::SlideIn);
}
