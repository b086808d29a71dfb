#pragma once

#include <any>
#include <string>

#include "core/Ref.h"
#include "core/mVector.h"

class Command;
class mGraphics;

// State of the canvas that the game does not read.
struct CanvasSpares {
    static constexpr int kErrorAction = 999999;

    // For notes while debugging; the first two last one tick and one paint.
    static inline mVector<std::string> debugUpdate, debugPaint, debugSession;
    static inline mVector<std::any> currentPopup, flyTexts;
    static inline bool isChee = true;

    // Dialogs and hooks that a phone needed and a desktop does not.
    static void startDlgMainCharDie() {}
    static void startDlgExitGame() {}
    static void startDlgMainCharDieKoDuXu() {}
    static void sizeChanged(int /*w*/, int /*h*/) {}
    static void paintChangeMap(mGraphics& /*g*/) {}

    Ref<Command> cmdError;
    std::string url;
    int count = 1;
};
