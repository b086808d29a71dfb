/*
 * Turns a party report into the static member list that the whole program shares. Constructing a
 * Party from a report replaces that list at once, even if the object itself is then dropped,
 * whereas the empty one made by gI leaves it alone.
 */
#include "world/party/Party.h"

#include "game/GameScr.h"
#include "world/character/Char.h"

namespace {

// A member who is not on the map is known only by what the report says.
Ref<Char> findMember(std::int16_t id, int level, std::int16_t head) {
    if (Ref<Char> present = GameScr::findCharInMap(id)) return present;
    // The own character is reused even off the map, so the party marks land on the one object that
    // myChar returns.
    Ref<Char> member = id == Char::myChar()->charID ? Char::myChar() : makeRef<Char>();
    member->charID = id;
    member->clevel = level;
    member->head = head;
    return member;
}

}  // namespace

Ref<Party> Party::gI() {
    if (!instance) instance = makeRef<Party>();
    return instance;
}

Party::Party(std::int16_t partyid, const Array<std::int16_t>& idmember, std::int16_t leaderId,
             const Array<std::int16_t>& lv, const Array<std::int16_t>& idhead) {
    vCharinParty.removeAllElements();
    for (int i = 0; i < idmember.size(); ++i) {
        const Ref<Char> member = findMember(idmember[i], lv[i], idhead[i]);
        member->idParty = partyid;
        member->isLeader = idmember[i] == leaderId;
        vCharinParty.addElement(member);
    }
}
