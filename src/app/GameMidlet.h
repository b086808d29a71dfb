#pragma once

#include <cstdint>
#include <string>

#include "core/Ref.h"
#include "core/dormant/Asset.h"

class GameCanvas;

// The application object: makes the canvas and shows the first screen.
class GameMidlet : public virtual Object {
public:
    static constexpr const char* VERSION = "0.0.1";
    static constexpr const char* PROVIDER = "0";
    static constexpr const char* CLIENTPROVIDER = "0";
    static constexpr const char* AGENT = "0";
    static constexpr std::int8_t typeClient = 1, userProvider = 0;

    static inline Ref<GameMidlet> instance;
    static inline Ref<GameCanvas> gameCanvas;
    static inline Asset asset;
    // The game server.
    static inline std::string IP;
    static inline int PORT = 19151;
    static inline std::int8_t indexClient = 0;
    static inline bool isStartGame = false;

    GameMidlet();

    static void startApp();
    // Only frees memory; the application goes on.
    static void exit();

private:
    static void initGame();
    static void initGame2();
};
