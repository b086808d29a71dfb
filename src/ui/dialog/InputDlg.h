#pragma once

#include <string>

#include "core/Array.h"
#include "ui/dialog/Dialog.h"
#include "ui/input/TField.h"

// Asks for one line of text.
class InputDlg : public Dialog {
public:
    static constexpr int padLeft = 40;

    InputDlg();

    // `type` is one of TField's input types.
    void show(const std::string& prompt, Ref<Command> ok, int type);
    void show() override;
    static void hide();

    void paint(mGraphics& g) override;
    void keyPress(int keyCode) override;
    void update() override;

    Array<std::string> info;
    Ref<TField> tfInput = makeRef<TField>();
};
