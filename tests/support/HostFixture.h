#pragma once

#include <gtest/gtest.h>

#include "support/Sandbox.h"

// The host without the game: for the core library, drawing and sockets.
// A failure that the client caught and logged fails the test, unless the test takes it with takeFailures().
class HostFixture : public testing::Test, public Sandbox {
protected:
    void TearDown() override { EXPECT_EQ(takeFailures(), std::vector<std::string>{}) << "caught by the client"; }
};
