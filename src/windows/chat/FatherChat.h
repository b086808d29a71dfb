#pragma once

#include "core/mVector.h"
#include "ui/IActionListener.h"

class Command;
class Iconchat;
class Scroll;
class TField;
class mGraphics;

// Base of the chat panel's pages, the contact pop-up and the quest window.
class FatherChat : public IActionListener {
public:
    // The size of a page. Constant, so that every game screen lays its chat panel out alike.
    static constexpr int popw = 158, poph = 230;
    static constexpr int indexSize = 28;

    explicit FatherChat(int x = 75, int y = 54);
    ~FatherChat() override;

    void perform(int /*idAction*/, const std::any& /*p*/) override {}
    virtual void ActionPerformSend() {}
    virtual void ActionPerformIconChat() {}
    virtual void Update() {}
    virtual void UpdateKey() {}
    virtual void KeyPress(int /*keyCode*/) {}
    virtual void paintContentChatWorld(mGraphics& /*g*/) {}

    int popx = 0, popy = 0;
    Ref<Scroll> scrMain;
    int indexRow = -1;
    Ref<TField> tfChar;
    Ref<Command> btnChat, btnIconChat;
    // The open emoticon picker.
    Ref<Iconchat> iconChat;
};
