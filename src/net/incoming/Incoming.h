#pragma once

class Message;

// One handler for each command of the game server. Each throws on a payload that is short or makes no sense, and
// keeps what it had applied. Read a field in a statement of its own: arguments are evaluated in no fixed order.
namespace Incoming {

// Account.cpp
void onImage(Message& msg);
void onLogin(Message& msg);
void onRegister(Message& msg);
void onCharList(Message& msg);

// Characters.cpp
void onCharInfo(Message& msg);
void onPlayerMove(Message& msg);
void onPlayerInfo(Message& msg);
void onPlayerRemove(Message& msg);
void onUpdateChar(Message& msg);

// Maps.cpp
void onChangeMap(Message& msg);
void onMapTemplates(Message& msg);

// Npcs.cpp
void onNpcTemplates(Message& msg);
void onNpcs(Message& msg);

// Combat.cpp
void onAttack(Message& msg);
void onMonsterInfo(Message& msg);
void onExperience(Message& msg);
void onDeath(Message& msg);
void onRevival(Message& msg);

// Skills.cpp
void onSkillTemplates(Message& msg);
void onStudiedSkills(Message& msg);

// Items.cpp
void onItemData(Message& msg);
void onPickOrRemoveItem(Message& msg);
void onDropItem(Message& msg);
void onInventory(Message& msg);

// Shops.cpp
void onShopMenus(Message& msg);
void onShopGoods(Message& msg);

// Dialogs.cpp
void onDialog(Message& msg);

// Quests.cpp
void onQuest(Message& msg);

// Social.cpp
void onParty(Message& msg);
void onFriend(Message& msg);

// Trade.cpp
void onTrade(Message& msg);

// Chat.cpp
void onChat(Message& msg);
void onServerChat(Message& msg);

}  // namespace Incoming
