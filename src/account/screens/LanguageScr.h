#pragma once

#include "app/tScreen.h"
#include "ui/IActionListener.h"

// A choice of language. Nothing shows it at present: the texts follow the system's language.
class LanguageScr : public tScreen, public IActionListener {
public:
    static inline Ref<Command> cmdEng, cmdVn;

    LanguageScr();

    void switchToMe() override;
    void updateKey() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;
};
