#pragma once

#include <cstdint>
#include <string>

#include "ui/IActionListener.h"
#include "windows/chat/IChatable.h"

class Command;
class TField;
class mGraphics;

// The one-line input at the bottom of the map. While it is shown its commands replace the soft keys.
class ChatTextField : public IActionListener {
public:
    ChatTextField();
    // Made by the first gI(); a new game in the same process drops it.
    static inline Ref<ChatTextField> instance;
    static Ref<ChatTextField> gI();

    // The receiver stays the one installed in parentScreen.
    void startChat(const std::string& recipient);
    void keyPressed(int keyCode);
    void update();
    // Runs the left or right command for its soft key or a tap on it. True when one ran.
    bool updateSoftKeys();
    void paint(mGraphics& g);
    void close();
    void perform(int idAction, const std::any& p) override;

    Ref<TField> tfChat;
    bool isShow = false;
    Weak<IChatable> parentScreen;
    std::string to;
    Ref<Command> left, center, right;

private:
    void send();
    void erase();

    std::int64_t lastChatTime = 0;
};
