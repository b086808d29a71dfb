/*
 * Keeps the account screens' animation counters in range and finds their part pictures.
 */
#include "account/screens/Stage.h"

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "world/character/Char.h"
#include "world/data/Part.h"

void Stage::scrollBackground() {
    // With w = 480, cmx climbs to 1540 and then restarts at 100.
    if (++GameScr::cmx > 3 * GameCanvas::w + kScrollStart) GameScr::cmx = kScrollStart;
}

void Stage::countTick(int& counter) {
    constexpr int kPeriod = 1000;
    counter = (counter + 1) % kPeriod;
}

const PartImage* Stage::partImage(int partId, int row, int frame) {
    const Ref<Part> part = GameScr::parts.valueOr(partId);
    return part ? part->pi.find(Char::CharInfo.at(frame).at(row)[0]) : nullptr;
}
