/*
 * Declares the state behind a dialog with two text fields: the wrapped prompt, the fields and the
 * focus. The focus value, the fields' isFocus flags and the right command have to agree, and
 * focusOn sets them together.
 */
#pragma once

#include <any>
#include <string>

#include "core/Array.h"
#include "ui/IActionListener.h"
#include "ui/dialog/Dialog.h"
#include "ui/input/TField.h"

// Asks for two labelled lines of text. Call setTitle before show.
class Input2Dlg : public Dialog, public IActionListener {
public:
    static constexpr int padLeft = 40;

    void setTitle(const std::string& title, const std::string& title2);
    void show(const std::string& prompt, Ref<Command> close, Ref<Command> ok, int type1, int type2);
    void show() override;
    static void hide();

    void paint(mGraphics& g) override;
    void keyPress(int keyCode) override;
    void update() override;
    void perform(int /*idAction*/, const std::any& /*p*/) override {}

    Array<std::string> info;
    Ref<TField> tfInput = makeRef<TField>();
    Ref<TField> tfInput2 = makeRef<TField>();
    Ref<Command> cmdClose = makeRef<Command>("", 1000);
    // 0 for the first field, 1 for the second.
    int focus = 0;
    int line = 0;
    // Width of the wider title, kept from setTitle so that paint can put both labels left of their
    // fields.
    int titleLenght = 0;

private:
    // A value other than 0 means the second field, as it does in focusOn.
    const Ref<TField>& focusedField() const { return focus == 0 ? tfInput : tfInput2; }
    void focusOn(int field);
};
