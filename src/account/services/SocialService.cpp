/*
 * Runs the social login as a chain of callbacks. LoginSocial() opens the login, AuthCallback()
 * asks for the profile, and onProfile() keeps the answer and passes it on to the room server. A
 * login that is missing at either callback ends the chain with a log line.
 */
#include "account/services/SocialService.h"

#include <nlohmann/json.hpp>

#include "account/RoomConnectionHandler.h"
#include "platform/GameTime.h"
#include "platform/Log.h"

SocialService::SocialService(std::unique_ptr<SocialLogin> network) : network_(std::move(network)) {}

void SocialService::InitSocial() {
    if (network_->isInitialized()) return network_->activateApp();
    // The scale of 0 stops game time while the network's own window hides the game.
    network_->initialize([this] { InitCallback(); }, [](bool isGameShown) { GameTime::setScale(isGameShown ? 1 : 0); });
}

void SocialService::InitCallback() {
    if (network_->isInitialized()) return network_->activateApp();
    Log::plain("Failed to initialize the social login");
}

void SocialService::LoginSocial(bool sendLoginAfter, bool isAuthenGuest) {
    isSendLoginAfter = sendLoginAfter;
    isAuthenticationGuest = isAuthenGuest;
    network_->logIn(perms, [this] { AuthCallback(); });
}

void SocialService::AuthCallback() {
    if (!network_->isLoggedIn()) return Log::plain("User cancelled login");
    for (const std::string& permission : network_->grantedPermissions()) Log::plain(permission);
    network_->get("/me?fields=name", [this](const SocialLogin::Answer& answer) { onProfile(answer); });
}

void SocialService::onProfile(const SocialLogin::Answer& answer) {
    if (!answer.error.empty()) return Log::plain("Social profile error: " + answer.error);
    if (!network_->isLoggedIn()) return Log::plain("Login cancelled by Player");
    currentJsonReturn = answer.json;
    // Without a room connection the answer is only kept in currentJsonReturn.
    if (!RoomConnectionHandler::isConnected) return;

    guarded("social profile", [this] {
        // Parsed without exceptions: their texts quote the input, and the id is a credential.
        const auto profile = nlohmann::json::parse(currentJsonReturn, nullptr, false);
        // Unreadable JSON gives a discarded value, on which at() throws, as it does for a missing
        // field; guarded() takes the failure and nothing is sent.
        RoomConnectionHandler::SendLoginSocial(profile.at("id").get<std::string>(),
                                               profile.at("name").get<std::string>());
    });
}
