/*
 * Sends the player's moves, attacks, pick-ups and chat to the room server and applies its reports
 * on fights, items, experience and levels. Requests go out through send with a command, an
 * operation and parameters. Handlers read the report's keys and either pass the values to the
 * effect functions or write them straight into a Char. What a report is about is told by its
 * "type" value, and kinds that a handler does not know are ignored.
 */
#include "account/RoomConnectionHandler.h"
#include "account/room/RoomVocabulary.h"
#include "core/Types.h"
#include "game/GameScr.h"
#include "net/effects/ChatEffects.h"
#include "net/effects/CombatEffects.h"
#include "net/effects/ItemEffects.h"
#include "platform/Text.h"
#include "platform/room/RoomObject.h"
#include "world/character/Char.h"
#include "world/monster/Mob.h"

namespace {

// What an attack report names as its target when that is a monster.
constexpr int kTargetMonster = 0;

}  // namespace

void RoomConnectionHandler::SendCharMove(int xmove, int ymove) {
    send(RoomCommand::GAME_CONTROL_CMD, RoomCommand::CHAR_MOVE,
         RoomObject().putInt(Constants::X_POSITION, xmove).putInt(Constants::Y_POSITION, ymove));
}

// Monsters are reported twice: as a list with a place for every entry, and under numbered keys for
// those present. For the ids 5, none and 9 the list is 5, 0, 9 and ntarget is 3, while "idmons1"
// is 5 and "idmons2" is 9.
void RoomConnectionHandler::SendPlayerAttack(const mVector<Ref<Mob>>& vMob, const mVector<Ref<Char>>& vChar, int type,
                                             int idskill, bool isMob) {
    RoomObject params;
    RoomObject::Shorts targets;
    if (isMob) {
        int present = 0;
        for (const Ref<Mob>& mob : vMob) {
            targets.push_back(mob ? mob->mobId : std::int16_t{0});
            if (mob) params.putShort("idmons" + std::to_string(++present), mob->mobId);
        }
    } else {
        // Ids are narrowed to 16 bits to fit the list, and an empty entry becomes 0, so the count
        // still equals the number of entries given.
        for (const Ref<Char>& target : vChar) targets.push_back(static_cast<std::int16_t>(target ? target->charID : 0));
    }
    // The size must be taken here, because the next statement moves the list away.
    params.putByte("type", type).putByte("idskill", idskill).putByte("ntarget", static_cast<int>(targets.size()));
    send(RoomCommand::GAME_CONTROL_CMD, RoomCommand::ATTACK, params.putShorts("list_target_id", std::move(targets)));
}

void RoomConnectionHandler::PickUpItem(int cat, int idItem) {
    send(RoomCommand::GAME_CONTROL_CMD, RoomCommand::PICK_REMOVE_ITEM,
         RoomObject().putByte("type", cat).putShort(Constants::ID, idItem));
}

void RoomConnectionHandler::SendChatMap(const std::string& text) {
    if (Text::isBlank(text)) return;
    send(RoomCommand::GAME_CONTROL_CMD, RoomCommand::CHAT_MAP, RoomObject().putText(Constants::MESSAGE, text));
}

void RoomConnectionHandler::HandlerAttackMesssage(const RoomObject& params) {
    const int attackerKind = params.getByte("type");
    if (attackerKind == Type_Object::CAT_MONSTER) {
        // In this branch "id" names the attacking monster and "id_be" the character that is hit;
        // "type_atk" is not looked at.
        CombatEffects::monsterHitsCharacter(params.getShort(Constants::ID), params.getShort("id_be"),
                                            params.getInt("hp_be"), params.getInt("dam"));
    } else if (attackerKind == Type_Object::CAT_PLAYER && params.getByte("type_atk") == kTargetMonster) {
        CombatEffects::characterHitsMonster(
            {params.getShort(Constants::ID), params.getShort("id_mons"), params.getInt("hp"), params.getInt("dam")});
    }
}

void RoomConnectionHandler::HandlerPickUpItem(const RoomObject& params) {
    params.getByte("type");  // Required, though the id alone names the item.
    const int item = params.getShort("id_item");
    ItemEffects::releaseFocus(item);
    ItemEffects::flyToPicker(item, params.getShort("id_player"));
}

void RoomConnectionHandler::OnMessageGameReceive(const RoomObject& params) {
    // Other operations that arrive on this path are dropped without reading further keys.
    if (params.getText(RoomCommand::CUSTOM_CMD) != RoomCommand::CHAT_MAP) return;
    // The speaker is looked up with all 32 bits of the id. One who is not on the map is passed on
    // as an empty Ref.
    ChatEffects::showMapChat(findPlayer(params.getInt(Constants::ID_CHAR)), params.getText(Constants::MESSAGE));
}

void RoomConnectionHandler::HandlerXPChar(const RoomObject& params) {
    CombatEffects::showExperience(params.getShort(Constants::ID), params.getLong("xp"));
}

void RoomConnectionHandler::HandleLevlUp(const RoomObject& params) {
    const Ref<Char> character = GameScr::findCharInMap(params.getShort(Constants::ID));
    // Read before the character is looked at, so the keys are required even when nobody on this
    // map has the id.
    const int level = params.getShort("lv"), hp = params.getInt("hp"), mp = params.getInt("mp");
    if (!character) return;
    character->clevel = level;
    character->cHP = hp;
    character->cMP = mp;
}

void RoomConnectionHandler::HandlerMainChar(const RoomObject& params) {
    // The values are written one by one as they are read, so the order of the lines decides which
    // fields are already new if a key fails.
    const Ref<Char> me = Char::myChar();
    me->charID = params.getShort(Constants::ID);
    me->cName = params.getText("name");
    CombatEffects::setLevel(me, params.getShort("lv"));
    me->cEXP = params.getByte("exp");
    me->cHP = params.getInt("hp");
    me->cMaxHP = params.getInt("maxhp");
    me->cMP = params.getInt("mp");
    me->cEXP = params.getLong("xp");
    me->cMaxEXP = params.getLong("maxxp");
}

void RoomConnectionHandler::HandleDropItem(const RoomObject& params) {
    const ItemEffects::Drop drop{params.getSignedByte("type"), params.getShort("id_item"), params.getShort("id_temp")};
    // The position is passed as a reader: "x" and "y" are looked up only if the callee asks for
    // them. It refers to params and must be used during the call.
    ItemEffects::dropFromMonster(drop, params.getShort("id_mons"),
                                 [&] { return std::pair<int, int>(params.getShort("x"), params.getShort("y")); });
}

void RoomConnectionHandler::HandlerCharDeadMessage(const RoomObject& params) {
    // Deaths of other kinds are ignored here, and their id is not read.
    if (params.getByte("type") == Type_Object::CAT_PLAYER) CombatEffects::characterDies(params.getShort(Constants::ID));
}
