/*
 * Routes what the session delivers. A message goes through a fixed table from command number to
 * handler, while a failed or lost connection becomes flags on the current screen and, when lost, a
 * return to the login screen. Handlers read the payload from the same Message, and one that fails
 * does not stop later messages.
 */
#include "net/Controller.h"

#include <string>

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "net/Cmd.h"
#include "net/Message.h"
#include "net/incoming/Incoming.h"
#include "platform/Log.h"

namespace {

// Leaves the payload unread. For the two commands that use it the outcome is the same as for a
// number without an entry: nothing happens.
void acceptWithoutEffect(Message& /*msg*/) {}

// To support another command, add a row here. Keep each number to one row, since the search does
// not stop at the first match and a second row would run on a payload already read.
constexpr struct {
    std::int8_t command;
    void (*handle)(Message&);
} kHandlers[] = {
    {Cmd::REQUEST_IMAGE, Incoming::onImage},
    {Cmd::LOGIN, Incoming::onLogin},
    {Cmd::CHAR_INFO, Incoming::onCharInfo},
    {Cmd::PLAYER_MOVE, Incoming::onPlayerMove},
    {Cmd::PLAYER_INFO, Incoming::onPlayerInfo},
    {Cmd::REQUEST_MONSTER_INFO, Incoming::onMonsterInfo},
    {Cmd::PLAYER_REMOVE, Incoming::onPlayerRemove},
    {Cmd::ATTACK, Incoming::onAttack},
    {Cmd::ITEM, Incoming::onItemData},
    {Cmd::CHANGE_MAP, Incoming::onChangeMap},
    {Cmd::PICK_REMOVE_ITEM, Incoming::onPickOrRemoveItem},
    {Cmd::BUY_ITEM_FROM_SHOP, acceptWithoutEffect},
    {Cmd::CHAT, Incoming::onChat},
    {Cmd::COME_HOME_DIE, Incoming::onRevival},
    {Cmd::REGISTER, Incoming::onRegister},
    {Cmd::MENU_NPC, acceptWithoutEffect},
    {Cmd::CHAR_LIST, Incoming::onCharList},
    {Cmd::GET_ITEM_INVENTORY, Incoming::onInventory},
    {Cmd::DROP_ITEM, Incoming::onDropItem},
    {Cmd::PARTY, Incoming::onParty},
    {Cmd::XP_CHAR, Incoming::onExperience},
    {Cmd::TRADE, Incoming::onTrade},
    {Cmd::SKILL_CHAR, Incoming::onSkillTemplates},
    {Cmd::DIALOG, Incoming::onDialog},
    {Cmd::DIE, Incoming::onDeath},
    {Cmd::FRIEND, Incoming::onFriend},
    {Cmd::QUEST, Incoming::onQuest},
    {Cmd::NPC, Incoming::onNpcs},
    {Cmd::CHANGE_REGION, Controller::ChangeKhu},
    {Cmd::REQUEST_REGION, Controller::ThongTinKhu},
    {Cmd::SERVER_CHAT, Incoming::onServerChat},
    {Cmd::REQUEST_SHOP, Incoming::onShopGoods},
    {Cmd::CMD_DYNAMIC_MENU, Incoming::onShopMenus},
    {Cmd::NPC_TEAMPLATE, Incoming::onNpcTemplates},
    {Cmd::MAP_TEAMPLATE, Incoming::onMapTemplates},
    {Cmd::CHAR_SKILL_STUDIED, Incoming::onStudiedSkills},
    {Cmd::COMPETED_ATTACK, Controller::ThachDau},
    {Cmd::STATUS_ATTACK, Controller::StatusAttack},
    {Cmd::UPDATE_CHAR, Incoming::onUpdateChar},
};

}  // namespace

Ref<Controller> Controller::gI() {
    if (!me) me = makeRef<Controller>();
    return me;
}

void Controller::onMessage(Message& msg) {
    for (const auto& handler : kHandlers) {
        if (handler.command != msg.command) continue;
        // The number is in the label so that a logged failure can be traced to its handler.
        guarded("game server command " + std::to_string(msg.command), [&] { handler.handle(msg); });
    }
}

void Controller::onConnectionFail() {
    const Ref<tScreen> screen = GameCanvas::currentScreen;
    screen->isConnect = false;
    screen->connectCallBack = true;
}

void Controller::onDisconnected() {
    onConnectionFail();
    // Set before the reset, so that the flag lands on the screen that was showing when the
    // connection went.
    GameCanvas::currentScreen->isCloseConnect = true;
    GameCanvas::resetToLoginScr();
}
