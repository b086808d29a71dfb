#pragma once

#include <string>

// Text messages. A desktop cannot send any: a request is accepted and goes nowhere.
class SMS {
public:
    // Follows the running time in seconds.
    static inline int time = 0;

    // 0, or -1 when the main thread did not take the request of another thread in time.
    static int send(const std::string& content, const std::string& to);
    static void update();
    static void OnSMS() {}
};
