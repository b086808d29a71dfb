#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Ref.h"
#include "core/mVector.h"

class Char;
class Mob;
class RoomClient;
class RoomObject;
class SocialService;
struct RoomUser;

// The game's side of the room server: logins, characters, maps as rooms, and life on the map.
// Everything runs on the main thread. A request made without a connection is dropped.
class RoomConnectionHandler {
public:
    enum class LOGIN_TYPE { LOGIN_GUEST = 1, LOGIN_EMAIL = 2, LOGIN_SOCIAL = 3 };
    enum class EmailActionType { REGISTER_EMAIL = 1, LOGIN_EMAIL = 2, FORGOT_PASS_EMAIL = 3 };

    static inline std::shared_ptr<RoomClient> roomClient;
    static inline std::shared_ptr<SocialService> socialService;
    static inline std::string m_current_Zone = "Kovalt";
    static inline std::string IpConnect;
    static inline int PortConnect = 9933;

    // The outcome of the last connection attempt; losing the connection leaves it alone.
    static inline bool isConnected = false;
    // While set, a login only reconnects.
    static inline bool isLostConnect = false;
    // The target of a pending map change, or -1.
    static inline int idmapto = -1;
    // From scheduling the map-change request until the next room join.
    static inline bool isSendChangeMap = false;

    static void start();
    static void update();
    static void stop();
    // Does nothing while connected or connecting.
    static void connect();

    static void SendLoginGuest();
    static void LoginWithEmail(const std::string& username, const std::string& password);
    static void RegisterAccount(const std::string& username, const std::string& password);
    // Without an id or a name it starts the social flow, which calls back with both.
    static void SendLoginSocial(const std::string& user_id, const std::string& socialName);
    static void SendLogout();

    static void SendCreateChar(int indexClass, int indexCountry, int indexGender, const std::string& charname,
                               const std::string& part_info);
    static void SelectCharToPlay(int idDB);

    static void SendChangeMap(int idMapTp);
    static void SendCharMove(int xmove, int ymove);
    // `isMob` tells which of the two lists holds the targets; the other is not read.
    static void SendPlayerAttack(const mVector<Ref<Mob>>& vMob, const mVector<Ref<Char>>& vChar, int type, int idskill,
                                 bool isMob);
    static void PickUpItem(int cat, int idItem);
    static void SendChatMap(const std::string& text);

private:
    static constexpr int kPingPeriod = 5000;

    static void send(const char* command, const char* operation, RoomObject params);
    static void sendLogin(LOGIN_TYPE type, RoomObject params);
    static bool reconnectsFirst();
    static void PingTimeServer();
    static void endSession();

    static void OnConnection(bool success);
    static void OnConnectionLost();
    static void OnLoginOK();
    static void OnLoginError();
    static void OnLogout();
    static void OnMessageReceive(const std::string& cmd, const RoomObject& params);

    static void OnJoinRoomSuccess();
    static void OnJoinRoomError();
    static void OnUserJoinRoom(const RoomUser& user);
    static void OnUserOutRoom(const RoomUser& user);
    static void OnUserVariablesUpdate(const RoomUser& user);
    static Ref<Char> findPlayer(int id);
    static void checkChangeMap();
    static void ChangeOtherRoom();
    static void cancelChangeMap();

    static void HandlerCharList(const RoomObject& params);
    static void HandlerCreateChar(const RoomObject& params);
    static void HandlerChangeMap(const RoomObject& params);
    static void HandlerAttackMesssage(const RoomObject& params);
    static void HandlerPickUpItem(const RoomObject& params);
    static void OnMessageGameReceive(const RoomObject& params);
    static void HandlerXPChar(const RoomObject& params);
    static void HandleLevlUp(const RoomObject& params);
    static void HandlerMainChar(const RoomObject& params);
    static void HandleDropItem(const RoomObject& params);
    static void HandlerCharDeadMessage(const RoomObject& params);
    static void HandlerQuestMessage(const RoomObject& params);
    static void HanderSkillChar(const RoomObject& params);
    static void HandleItemAllGame(const RoomObject& params);

    // In game time; empty while the timer is stopped.
    static inline std::optional<std::int64_t> nextPingAt, changeMapAt;
};
