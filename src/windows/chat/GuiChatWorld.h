/*
 * Declares the page that lists world chat and sends the player's lines; GuiChatClanWorld forwards
 * updates, input and painting to it while its tab is selected.
 */
#pragma once

#include "windows/chat/FatherChat.h"

// The world page of the chat panel.
class GuiChatWorld : public FatherChat {
public:
    GuiChatWorld(int x, int y);

    void perform(int idAction, const std::any& p) override;
    void ActionPerformSend() override;
    void ActionPerformIconChat() override;
    void Update() override;
    void UpdateKey() override;
    void KeyPress(int keyCode) override;
    void paintContentChatWorld(mGraphics& g) override;

private:
    void Move();
    void updatePicker();
    void closePicker();
};
