/*
 * Names the commands, operations and keys exchanged with the room server, so that senders and
 * handlers use the same text. The strings themselves are the protocol: changing one here breaks
 * the exchange unless the server changes too.
 */
#pragma once

// The commands and operations of the room server.
struct RoomCommand {
    // Changing the map goes out under this command; moving, attacking, picking up and map chat go
    // under the next one.
    static constexpr const char* CONTROL_CMD = "control";
    static constexpr const char* GAME_CONTROL_CMD = "game_control";
    // The key under which a request names its operation.
    static constexpr const char* CUSTOM_CMD = "command";

    static constexpr const char* PING = "ping";
    static constexpr const char* CMD_CREATE_CHAR = "create_char";
    static constexpr const char* CMD_GET_LIST_CHAR = "get_char_list";
    static constexpr const char* SELECT_CHAR = "select_char";
    static constexpr const char* CHAR_MOVE = "char_move";
    static constexpr const char* CHAT_MAP = "chat_map";
    static constexpr const char* CHANGE_MAP = "change_map";
    // This value and the next are in capitals, unlike the other operations, and must stay so.
    static constexpr const char* ATTACK = "ATTACK";
    static constexpr const char* PICK_REMOVE_ITEM = "PICK_REMOVE_ITEM";
};

// The keys of parameters and variables.
struct Constants {
    static constexpr const char* ACCOUNT_TYPE = "account_type";
    static constexpr const char* EMAIL = "email";
    static constexpr const char* AVATAR = "avatar";
    static constexpr const char* OS_TYPE = "os_type";
    static constexpr const char* DEVICE_MODEL = "device_model";
    static constexpr const char* DEVICE_ID = "device_id";
    static constexpr const char* ACCESS_TOKEN = "access_token";
    static constexpr const char* OPEN_ID = "open_id";
    static constexpr const char* NATIONAL = "national";
    static constexpr const char* USER_NAME = "user_name";
    static constexpr const char* PASSWORD = "password";
    static constexpr const char* EMAIL_ACTION_TYPE = "email_action_type";
    static constexpr const char* PLAY_VERSION = "play_version";
    static constexpr const char* LANGUAGE_CODE = "language";

    // Replies name a character, and a pick-up request its item, by this key as a short; user
    // variables and chat use ID_CHAR as an int.
    static constexpr const char* ID = "id";
    static constexpr const char* ID_CHAR = "id_char";
    static constexpr const char* CHAR_NAME = "charname";
    static constexpr const char* CHAR_CLASS = "charclass";
    static constexpr const char* CHAR_COUNTRY = "hephai";
    static constexpr const char* CHAR_GENDER = "gender";
    static constexpr const char* CHAR_LIST = "char_list";
    // Three part numbers joined by commas, head first, such as "6,7,8".
    static constexpr const char* PART_INFO = "part_info";
    // Capitals mark the user variable; fight and level reports use a lower-case "hp" of their own.
    static constexpr const char* HP = "HP";
    static constexpr const char* MP = "MP";

    static constexpr const char* X_POSITION = "x_position";
    static constexpr const char* Y_POSITION = "y_position";
    static constexpr const char* MESSAGE = "message_chat";
    // The target in a change request; the room that was joined gives its own map under ID_MAP.
    static constexpr const char* ID_MAP_TO = "id_map_to";
    static constexpr const char* ID_MAP = "id_map";
    static constexpr const char* ID_TILE = "id_tile";
};
