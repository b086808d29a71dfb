#pragma once

// A rectangle record that nothing fills.
struct Rectt {
    void set(int /*x*/, int /*y*/, int /*i*/, int /*j*/) {}

    int right = 0, top = 0, bottom = 0;
};
