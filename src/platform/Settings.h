#pragma once

#include <string>

struct Endpoint {
    std::string host;
    int port = 0;

    // Reads "HOST:PORT" or "[IPv6]:PORT"; throws std::invalid_argument for anything else.
    static Endpoint parse(const std::string& text);
};

// What the command line and the environment decide, fixed before the game starts.
struct Settings {
    Endpoint roomServer{"127.0.0.1", 9933};
    Endpoint gameServer{"127.0.0.1", 19151};
    // The game server was named explicitly, so joining a room also connects to it.
    bool gameServerGiven = false;
    std::string dataDir;
    std::string assetDir;
    bool vietnamese = false;

    // The defaults: the XDG data folder, the pack beside the program, the locale's language.
    static Settings fromEnvironment();
    // The settings of the running host.
    static Settings& current();
};
