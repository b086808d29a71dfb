#pragma once

#include <string>

#include "journeys/support/HostingPlayer.h"

// Plays through every screen and window, and saves a numbered picture of each.
class Tour : public HostingPlayer {
public:
    explicit Tour(std::string folder) : folder_(std::move(folder)) {}

    void run();

private:
    void serve() override;

    void accountScreens();
    void village();
    void characterWindow();
    void otherWindows();
    void company();
    void chat();
    void wilds();
    void death();
    void serverMapChange();

    void toggleAnalogPad();

    // Both let the animations settle, and send banners and notices away, first.
    void shoot(const std::string& name);
    void shootWindow(int id, const std::string& name);
    // Takes the picture when the player has next waited for `what`.
    void shootAfter(const std::string& what, const std::string& name);
    void dismissNotices();
    void save(const std::string& name);

    std::string folder_;
    int count_ = 0;
    bool warned_ = false;
};
