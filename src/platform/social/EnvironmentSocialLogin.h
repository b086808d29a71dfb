#pragma once

#include "platform/social/SocialLogin.h"

// A social login without a network: the player is whoever KOVALT_SOCIAL_ID and KOVALT_SOCIAL_NAME say.
// Unless both are set, every login is cancelled.
class EnvironmentSocialLogin final : public SocialLogin {
public:
    bool isInitialized() const override { return initialized_; }
    void initialize(std::function<void()> onDone, std::function<void(bool)> onGameShown) override;
    void activateApp() override {}

    void logIn(const std::vector<std::string>& readPermissions, std::function<void()> onDone) override;
    bool isLoggedIn() const override { return !id_.empty() && !name_.empty(); }
    std::vector<std::string> grantedPermissions() const override { return granted_; }
    void get(const std::string& path, std::function<void(const Answer&)> onAnswer) override;

private:
    bool initialized_ = false;
    std::string id_, name_;
    std::vector<std::string> granted_;
};
