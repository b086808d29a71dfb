#pragma once

class Math {
public:
    static constexpr int abs(int value) { return value < 0 ? -value : value; }
    static constexpr int min(int x, int y) { return x < y ? x : y; }
    static constexpr int max(int x, int y) { return x > y ? x : y; }
    static int pow(int data, int x);
    // May be one off the exact root; movement is tuned to these values.
    static int sqrt(int a);
};
