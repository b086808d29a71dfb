#pragma once

#include <functional>
#include <string>
#include <vector>

// The login of a social network. Handlers run on the main thread, during the call or later.
class SocialLogin {
public:
    struct Answer {
        // Empty on success.
        std::string error;
        std::string json;
    };

    virtual ~SocialLogin() = default;

    virtual bool isInitialized() const = 0;
    // `onGameShown` is told when the network's own interface covers the game, and when it goes again.
    virtual void initialize(std::function<void()> onDone, std::function<void(bool isGameShown)> onGameShown) = 0;
    virtual void activateApp() = 0;

    virtual void logIn(const std::vector<std::string>& readPermissions, std::function<void()> onDone) = 0;
    virtual bool isLoggedIn() const = 0;
    virtual std::vector<std::string> grantedPermissions() const = 0;
    // An HTTP GET of a path of the network's graph.
    virtual void get(const std::string& path, std::function<void(const Answer&)> onAnswer) = 0;
};
