/*
 * Builds the guest, email, registration and social login requests and ends the session on logout.
 * Each request starts from the common set in credentials, is adjusted by its sender and leaves
 * through sendLogin, which adds the device fields. The adjusting relies on a later put under the
 * same key replacing the earlier one.
 */
#include "account/RoomConnectionHandler.h"
#include "account/room/RoomVocabulary.h"
#include "account/services/SocialService.h"
#include "app/Main.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/room/RoomClient.h"
#include "platform/social/EnvironmentSocialLogin.h"

namespace {

using EmailAction = RoomConnectionHandler::EmailActionType;

constexpr int kOsType = 1, kPlayVersion = 1;
// A reserved name: the social login of this client has no picture service.
constexpr const char* kPictureService = "https://social.invalid";

RoomObject credentials(const std::string& userName, const std::string& password) {
    RoomObject params;
    for (const char* key : {Constants::EMAIL, Constants::AVATAR, Constants::ACCESS_TOKEN, Constants::OPEN_ID,
                            Constants::NATIONAL, Constants::LANGUAGE_CODE}) {
        params.putText(key, "");
    }
    // REGISTER_EMAIL is only the starting value: emailCredentials overwrites it, while guest and
    // social logins send it as it is.
    return params.putText(Constants::USER_NAME, userName)
        .putText(Constants::PASSWORD, password)
        .putInt(Constants::EMAIL_ACTION_TYPE, static_cast<int>(EmailAction::REGISTER_EMAIL));
}

RoomObject emailCredentials(const std::string& address, const std::string& password, EmailAction action) {
    return credentials(address, password)
        .putText(Constants::EMAIL, address)
        .putInt(Constants::EMAIL_ACTION_TYPE, static_cast<int>(action));
}

}  // namespace

void RoomConnectionHandler::sendLogin(LOGIN_TYPE type, RoomObject params) {
    if (!roomClient) return;
    guarded("login", [&] {
        const std::string device = Device::id();
        params.putInt(Constants::ACCOUNT_TYPE, static_cast<int>(type))
            .putInt(Constants::OS_TYPE, kOsType)
            .putText(Constants::DEVICE_MODEL, Device::model())
            .putText(Constants::DEVICE_ID, device)
            .putInt(Constants::PLAY_VERSION, kPlayVersion);
        // The account's name and password travel inside params; the call's own first two arguments
        // are both the device id.
        roomClient->login(device, device, m_current_Zone, std::move(params));
    });
}

// True tells the caller to give up this attempt. The flag is read again after connect(), so a
// connect() that clears it lets the login go on.
bool RoomConnectionHandler::reconnectsFirst() {
    if (isLostConnect) connect();
    return isLostConnect;
}

void RoomConnectionHandler::SendLoginGuest() {
    if (reconnectsFirst()) return;
    connect();
    sendLogin(LOGIN_TYPE::LOGIN_GUEST, credentials(Device::id(), Device::id()));
}

void RoomConnectionHandler::LoginWithEmail(const std::string& username, const std::string& password) {
    if (reconnectsFirst()) return;
    connect();
    sendLogin(LOGIN_TYPE::LOGIN_EMAIL, emailCredentials(username, password, EmailAction::LOGIN_EMAIL));
}

void RoomConnectionHandler::RegisterAccount(const std::string& username, const std::string& password) {
    connect();
    // Registration uses the same login type as an email login; the action type alone tells the two
    // apart.
    sendLogin(LOGIN_TYPE::LOGIN_EMAIL, emailCredentials(username, password, EmailAction::REGISTER_EMAIL));
}

void RoomConnectionHandler::SendLoginSocial(const std::string& user_id, const std::string& socialName) {
    if (reconnectsFirst()) return;
    // Both values are stored before they are checked, so a call with empty ones also clears what
    // an earlier login left.
    Main::SocialID = user_id;
    Main::SocialName = socialName;
    if (!user_id.empty() && !socialName.empty()) {
        const std::string avatar = std::string(kPictureService) + "/" + user_id + "/picture?type=large";
        sendLogin(LOGIN_TYPE::LOGIN_SOCIAL,
                  credentials(socialName, "").putText(Constants::OPEN_ID, user_id).putText(Constants::AVATAR, avatar));
    } else if (socialService) {
        socialService->LoginSocial(true, false);
    } else {
        // Without an id and a name the first call only creates and initialises the service; a
        // later one finds it and starts the social login.
        socialService = std::make_shared<SocialService>(std::make_unique<EnvironmentSocialLogin>());
        socialService->InitSocial();
    }
}

void RoomConnectionHandler::SendLogout() {
    // At once, not at the answer: the map change and the pings would go out meanwhile, and the answer may never come.
    endSession();
    if (roomClient && roomClient->isConnected()) roomClient->logout();
}
