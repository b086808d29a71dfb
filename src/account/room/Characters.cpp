/*
 * Carries the account's characters between the room server and the screens. Requests to create or
 * choose one go out through send(), and the list that comes back decides which screen follows:
 * creation if it is empty, otherwise selection.
 */
#include "account/RoomConnectionHandler.h"
#include "account/WaitDialog.h"
#include "account/room/RoomVocabulary.h"
#include "account/screens/CreatCharScr.h"
#include "account/screens/LoginScr.h"
#include "account/screens/SelectCharScr.h"
#include "app/GameCanvas.h"
#include "core/CRes.h"
#include "platform/Text.h"
#include "platform/room/RoomObject.h"

void RoomConnectionHandler::SendCreateChar(int indexClass, int indexCountry, int indexGender,
                                           const std::string& charname, const std::string& part_info) {
    // A blank name is replaced by one such as char_test_4821, so the request does not go out
    // without a name.
    const std::string name =
        Text::isBlank(charname) ? "char_test_" + std::to_string(CRes::random(1001, 9999)) : charname;
    send(RoomCommand::CONTROL_CMD, RoomCommand::CMD_CREATE_CHAR,
         RoomObject()
             .putByte(Constants::CHAR_CLASS, indexClass)
             .putByte(Constants::CHAR_COUNTRY, indexCountry)
             .putByte(Constants::CHAR_GENDER, indexGender)
             .putText(Constants::CHAR_NAME, name)
             .putText(Constants::PART_INFO, part_info));
}

void RoomConnectionHandler::SelectCharToPlay(int idDB) {
    send(RoomCommand::CONTROL_CMD, RoomCommand::SELECT_CHAR, RoomObject().putInt(Constants::ID_CHAR, idDB));
}

void RoomConnectionHandler::HandlerCharList(const RoomObject& params) {
    const RoomArray& characters = params.getArray(Constants::CHAR_LIST);
    // An empty list leads to creation from whatever screen is open. A filled one acts only on the
    // login and creation screens, so a list that arrives during play does not pull the player out
    // of the game.
    if (characters.empty()) {
        WaitDialog::close();
        SelectCharScr::gI()->emptySlots();
        CreatCharScr::gI()->switchToMe();
    } else if (GameCanvas::currentScreen.as<LoginScr>() || GameCanvas::currentScreen.as<CreatCharScr>()) {
        // A list that cannot be read must not leave the last account's characters to be chosen.
        SelectCharScr::gI()->emptySlots();
        // Shown before the list is read, so a failure there leaves an empty selection screen.
        SelectCharScr::gI()->switchToMe();
        SelectCharScr::gI()->SetListCharInformation(toJson(characters));
    }
}

// The status is not shown: a success is followed by the new list.
void RoomConnectionHandler::HandlerCreateChar(const RoomObject& params) {
    params.getByte("status");
}
