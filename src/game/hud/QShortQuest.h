#pragma once

#include <any>

#include "core/Ref.h"
#include "ui/IActionListener.h"

class Command;
class mGraphics;

// The quest reminders at the right edge, with a button that slides them away and back.
class QShortQuest : public IActionListener {
public:
    static constexpr int kActionToggle = 22;
    static constexpr int height = 100, limMove = 70;

    QShortQuest();

    void Update();
    void UpdateKey() const;
    void perform(int idAction, const std::any& p) override;
    void Paint(mGraphics& g) const;

    int x = 0, y = 0;
    // The slide to the right, and its speed.
    int xMove = 0, v = 0;
    bool moveClose = false;
    Ref<Command> bntOpen;

private:
    void placeButton() const;
    void PaintFrameChat(mGraphics& g, int h) const;
};
