#pragma once

#include <functional>

#include "fuzz/support/Script.h"
#include "support/WorldDriver.h"

// The client in the village, having heard all that the stand-in servers tell a newcomer.
class Victim : public WorldDriver {
public:
    static Victim& instance();

    // Suffers a script, in a copy of this process.
    static void playIsolated(Input script);
    // Goes back to the village and takes the harm. It must then still tick and paint with each window open.
    void suffer(const std::function<void()>& harm);
    void play(const Script& script);

private:
    Victim();

    void returnToVillage();
    void perform(const Step& step);
    void approach(int list, int index);
    void tourWindows();
    void requireRecovery();
    std::vector<std::string> failuresOf(int frames);

    // The messages that follow the join.
    Script welcome_;
};
