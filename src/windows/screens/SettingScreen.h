#pragma once

#include <array>

#include "core/Array.h"
#include "windows/screens/OverlayScreen.h"

class SettingScreen : public OverlayScreen {
public:
    // The bytes of the settings record. The last has no row on the screen.
    static constexpr int MUSIC = 0, SOUND = 1, TYPE_MOVE = 2, AUTO_DANH = 3, AUTO_NHAT = 4;
    static constexpr int kSwitches = 5;
    static inline const Bytes defautAuto = {1, 1, 0, 1, 0};

    SettingScreen();
    static Ref<SettingScreen> gI();

    void switchToMe() override;
    void updateKey() override;

    std::array<bool, kSwitches> isListAuto{};

private:
    std::string title() const override;
    void paintContent(mGraphics& g) override;
    void flip(int row);
    void save() const;
};
