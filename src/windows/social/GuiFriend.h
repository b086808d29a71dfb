#pragma once

#include <cstdint>

#include "app/tScreen.h"
#include "ui/IActionListener.h"

class Char;
class Scroll;

class GuiFriend : public tScreen, public IActionListener {
public:
    // One for all friend windows, so that the selection outlives a close.
    static inline Ref<Scroll> scrMain;

    GuiFriend();
    static void requestList();
    // A new login has a list of its own: its first window starts as the first of the run did.
    static void forgetChoice();

    void SetPosClose(const Ref<Command>& cmd) const;
    void update() override;
    void updateKey() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;

    int popupX = 0, popupY = 0, popupW = 0;
    int indexRow = -1;
    Ref<Command> btnUnfriend, btnChat;

private:
    Ref<Char> selectedFriend() const;
    void unfriend(std::int16_t databaseId);
    void openChat();
    void paintList(mGraphics& g) const;

    std::int64_t timestartUpdate = 0;
};
