#pragma once

#include <gtest/gtest.h>

#include "support/WorldDriver.h"

// The whole client in the village, with the own character standing on its floor; see WorldDriver.
// A failure that the client caught and logged fails the test, unless the test takes it with takeFailures().
class WorldFixture : public testing::Test, public WorldDriver {
protected:
    void SetUp() override {
        startGame();
        enterWorld();
    }
    void TearDown() override {
        quitGame();
        EXPECT_EQ(takeFailures(), std::vector<std::string>{}) << "caught by the client";
    }
};
