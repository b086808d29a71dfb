#pragma once

#include <cstdint>

#include "windows/screens/CellGridScreen.h"

// Chooses the own fight flag: one release selects a cell, a second one sends it.
class FlagScreen : public CellGridScreen {
public:
    static constexpr std::int64_t timeRemove = 180000;
    // When the server last confirmed a change of the own flag.
    static inline std::int64_t time = 0;

    FlagScreen();
    static Ref<FlagScreen> gI();

    void update() override;
    // The largest unit only; empty once the time is up.
    static std::string countdownText(std::int64_t remainingMs);

    std::string sday;
    // The cell of the previous release. It starts on the first cell, which one tap therefore sends.
    int lastSelect = 0;

private:
    std::string title() const override;
    int choiceCount() const override;
    void paintChoice(mGraphics& g, int index, int x, int y) const override;
    void releaseOn(int index) override;
};
