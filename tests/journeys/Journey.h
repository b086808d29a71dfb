#pragma once

#include <gtest/gtest.h>

#include "journeys/support/HostingPlayer.h"

// The real client against the stand-in servers. A failure that the client caught, or a request that made a server
// drop it, fails the test. Set KOVALT_JOURNEY_PICTURES to a folder to get a screenshot after every wait.
class Journey : public testing::Test, public HostingPlayer {
protected:
    static constexpr int kVillage = 0, kWood = 1, kCanyon = 2;

    // Ends on the login screen.
    void open();
    // Ends in the village, as a guest named Wren.
    void begin();
    void TearDown() override;

    // A test may change it before it opens the game.
    standin::World world = standin::World::builtIn();
};
