#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "support/GameFixture.h"
#include "ui/Command.h"

// An empty screen that runs what a test gives it, and records the commands it receives.
class Stage : public tScreen, public IActionListener {
public:
    void update() override { onTick(); }
    void paint(mGraphics& g) override { onPaint(g); }
    void perform(int idAction, const std::any& /*p*/) override {
        fired.push_back(idAction);
        onAction();
    }

    std::function<void()> onTick = [] {}, onAction = [] {};
    std::function<void(mGraphics&)> onPaint = [](mGraphics&) {};
    std::vector<int> fired;
};

class UiFixture : public GameFixture {
protected:
    using Actions = std::vector<int>;

    void SetUp() override {
        GameFixture::SetUp();
        stage->switchToMe();
    }

    Ref<Command> command(const std::string& caption, int action) const {
        return makeRef<Command>(caption, stage, action);
    }

    // How many logical pixels of the area differ from the black of an empty canvas.
    static int inkIn(const Rect& area) {
        int count = 0;
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) count += pixel(2 * x, 2 * y) != 0 ? 1 : 0;
        }
        return count;
    }

    Ref<Stage> stage = makeRef<Stage>();
};
