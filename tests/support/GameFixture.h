#pragma once

#include <gtest/gtest.h>

#include "support/FakeRoomServer.h"
#include "support/GameDriver.h"

// The whole client without a display, past its warm-up and on the splash screen.
// A failure that the client caught and logged fails the test, unless the test takes it with takeFailures().
class GameFixture : public testing::Test, public GameDriver {
protected:
    void SetUp() override { startGame(); }
    void TearDown() override {
        quitGame();
        EXPECT_EQ(takeFailures(), std::vector<std::string>{}) << "caught by the client";
    }

    FakeRoomServer roomServer;
};
