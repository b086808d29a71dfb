#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/social/SocialLogin.h"

// Logs the player in to the social network, and hands the id and name to the room server's social login.
class SocialService {
public:
    explicit SocialService(std::unique_ptr<SocialLogin> network);

    void InitSocial();
    void LoginSocial(bool sendLoginAfter, bool isAuthenGuest);

    const std::vector<std::string> perms = {"public_profile", "email"};
    // The last profile answer.
    std::string currentJsonReturn;
    bool isSendLoginAfter = false, isAuthenticationGuest = false;

private:
    void InitCallback();
    void AuthCallback();
    void onProfile(const SocialLogin::Answer& answer);

    // Owned, so that no handler outlives this object.
    std::unique_ptr<SocialLogin> network_;
};
