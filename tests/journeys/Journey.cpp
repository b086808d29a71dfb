/*
 * Brings a test to the login screen or the village, and at its end turns whatever went wrong into
 * test failures. The world is copied into the options in open, so a later change to it has no
 * effect on the running servers.
 */
#include "journeys/Journey.h"

#include <algorithm>
#include <cstdlib>

void Journey::open() {
    if (const char* folder = std::getenv("KOVALT_JOURNEY_PICTURES")) {
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterized test has a slash in its name, which would point into another folder.
        std::replace(test.begin(), test.end(), '/', ' ');
        afterWait = [prefix = folder + ("/" + test), number = 1000](const std::string& what) mutable {
            saveScreenshot(prefix + " " + std::to_string(++number) + " " + what + ".png");
        };
    }
    standin::Options options;
    options.world = world;
    // Nobody misses: which blow would is up to the timing of the sockets.
    options.world.rules.base[standin::kSpeed] = 100;
    options.log = [](const std::string& line) { ADD_FAILURE() << "the servers " << line; };
    start(std::move(options));
}

void Journey::begin() {
    open();
    beginAsGuest("Wren");
}

void Journey::TearDown() {
    // The game quits first, so that what goes wrong while it closes is still collected below.
    quitGame();
    EXPECT_EQ(takeFailures(), std::vector<std::string>{}) << "caught by the client";
    EXPECT_EQ(unexpectedErrors(), std::vector<std::string>{}) << "logged as errors";
}
