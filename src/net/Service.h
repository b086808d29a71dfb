#pragma once

#include <string>

#include "core/Ref.h"
#include "core/mVector.h"
#include "net/Const.h"
#include "net/Contans.h"
#include "net/ISession.h"

class Char;
class Item;
class Mob;

// One method for each request. None waits or throws, and each number is cut to its width on the wire.
class Service {
public:
    Service();
    static Ref<Service> gI();

    // Map and character.
    void PlayerOut();
    void requestChangeMap();
    // 1 revives on the spot, 0 in the village.
    void HoiSinh(int type);
    void requestPlayerInfo(int idchar);
    void requetsInfoMod(int idMod);
    void requestImage(int id, int sub);
    void requestIcon(int id);
    void requestADD_BASE_POINT(int idnex, int value);
    // 0 unlocks the skill, 1 raises it.
    void HocSkill(int type, int idskill);
    // 0 challenges, 1 accepts.
    void ThachDau(int index, int idchar);
    void ChangeFlag(int indexCo);
    void requestDanhKhu();
    void requestChangeKhu(int idkhu);

    // These three go to the room server.
    void charMove();
    // The targets are `vMob` when `isMob`, else `vChar`.
    void sendPlayerAttack(const mVector<Ref<Mob>>& vMob, const mVector<Ref<Char>>& vChar, int type, int idskill,
                          bool isMob);
    void itemPick(int Type, int idItem);

    // Items, shops and quests.
    void requestinventory();
    void useItem(int index, const Ref<Item>& type);
    void giveUpItem(int index);
    void SellItem(int index);
    void GoItemTrangBi(int id);
    void requestMenuShop();
    void requestShop(int idMenuShop);
    void BuyItemShop(int idmenu, int iditem);
    // `type` 0 accepts, 1 hands in; `mainSub` 0 is a main quest, 1 a side quest.
    void Quest(int type, int questId, int mainSub);

    // Trade; `typeTrade` is one of Contans.
    void inviteTrade(int typeTrade, int CharID);
    void acceptTrade(int typeTrade, int CharID);
    // `typeMoveItem` 0 offers the item, 1 takes it back.
    void moveItemTrade(int typeTrade, int charID, int typeMoveItem, int Iditem);
    void doTrade(int typeTrade, int CharID);
    // Always names the current partner; without one nothing is sent.
    void cancelTrade(int typeTrade, int CharID);
    void comfirmTrade(int typeTrade, int CharID);

    // Chat; `type` is one of Type_Chat.
    void chat(const std::string& text, int type);
    void chatGlobal(const std::string& text, int type);
    void chatPrivate(int type, int userid, const std::string& contend);

    // Party; `type` is one of Type_Party.
    void inviteParty(int charID, int type);
    void AcceptParty(int type, int charID);
    void leaveParty(int type, int charID);
    void requestjoinParty(int type, int CharID);
    void kickPlayeleaveParty(int type, int charID);
    void removeParty(int type);

    // Friends; `type` is one of Type_Friend.
    void requestAddfriend(int type, int CharID);
    void AcceptFriend(int type, int CharID);
    void deleteFriend(int type, int myCharID, int CharID);
    void requestFriendList(int type, int CharID);

private:
    template <class... Fields>
    void send(int command, const Fields&... fields);

    static inline Ref<Service> instance;
    Ref<ISession> session;
};
