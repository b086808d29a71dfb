#pragma once

// What runs beside the canvas: the room-server handler, its timers, social login and push messages.
class AccountServices {
public:
    // Connects to the room server. The canvas must exist.
    static void start();
    static void frame();
    static void stop();
};
