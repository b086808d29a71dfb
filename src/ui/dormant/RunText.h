#pragma once

#include <string>

#include "core/Array.h"
#include "graphics/mFont.h"

// A text that appears two characters at a time.
class RunText {
public:
    static constexpr int hText = 14;

    void startDialogChain(const std::string& text, int actionType, int xFocus, int yFocus, int w,
                          const Ref<mFont>& font);
    void updateDlg();
    // Whether all lines are shown.
    bool checkDlgStep() const { return dlgRunY >= dlgChainInfo.size(); }
    // Shows everything at once; when that was so already, starts again and gives true.
    bool nextDlgStep();
    void paintText(mGraphics& g, int archor = mFont::LEFT) const;

    bool showDlg = false;
    Array<std::string> dlgChainInfo;
    // Characters shown of the current line, and its index.
    int dlgRunX = 0, dlgRunY = 0;
    int dlgX = 0, dlgFocusY = 0, dlgW = 0;
    int dlgActionType = 0;
    Ref<mFont> f;
};
