#include "fuzz/record/Unheard.h"

#include "core/Types.h"
#include "game/GameScr.h"
#include "journeys/support/Player.h"
#include "net/Cmd.h"
#include "net/Contans.h"
#include "platform/Texture.h"
#include "platform/room/RoomFrame.h"
#include "standin/wire/Packet.h"
#include "ui/RoomCommands.h"
#include "world/monster/Mob.h"

namespace {

using standin::Packet;

constexpr int kPotion = 30, kDummyPictures = 43;

// Most commands go on with a byte for their kind.
Packet message(int command, int kind) {
    return Packet(static_cast<standin::Op>(command)).i8(command).i8(kind);
}

}  // namespace

Script unheardMessages() {
    const int own = Player::me()->charID, other = Player::other("Pip")->charID;
    const int mob = GameScr::vMob.firstElement()->mobId;
    const auto picture = Texture(8, 8).encodePng();
    const Blob png(picture.begin(), picture.end());

    const Packet packets[] = {
        message(Cmd::REQUEST_IMAGE, 1).i32(kDummyPictures).i8(1).i32(png.size()).raw(png),
        message(Cmd::ATTACK, Type_Object::CAT_MONSTER).i16(mob).i16(own).i32(50).i32(5),
        message(Cmd::UPDATE_CHAR, 0).i8(own).i8(0).i8(1).i16(kPotion).i16(60),
        message(Cmd::QUEST, 1).i8(0).i8(1).i16(7).i8(1).text("Quest").text("Reminder"),
        message(Cmd::DROP_ITEM, Type_Object::CAT_ITEM).i8(Type_Object::CAT_PLAYER).i16(own).i16(1).i16(kPotion),
        message(Cmd::PICK_REMOVE_ITEM, -1).i16(1),
        message(Cmd::PARTY, Type_Party::GET_INFOR_NEARCHAR).i8(1).i16(other).text("Pip").i16(-1),
        message(Cmd::PARTY, Type_Party::OUT_PARTY).i16(own),
        message(Cmd::PARTY, Type_Party::DISBAND_PARTY).i16(1),
        message(Cmd::TRADE, Contans::ACCEPT_INVITE_TRADE).i16(other),
        message(Cmd::TRADE, Contans::MOVE_ITEM_TRADE).i8(0).i8(0).i16(own).i16(0).i16(kPotion),
        message(Cmd::TRADE, Contans::MOVE_ITEM_TRADE).i8(0).i8(1).i16(own).i16(0),
        message(Cmd::TRADE, Contans::CANCEL_TRADE).i16(other).text(" has left"),
        message(Cmd::DIALOG, 2).text("Soon").i32(10),
    };
    const RoomFrame frames[] = {
        RoomFrame::joinRefused("full"),
        RoomFrame::loginRefused("unknown"),
        RoomFrame::reply(
            RoomCommands::ITEM,
            RoomObject().putByte("type", 0).putShort("id", own).putByte("leng", 1).putShort("id_temp_0", -1)),
        RoomFrame::reply(RoomCommands::QUEST, RoomObject()
                                                  .putByte("0", 1)
                                                  .putByte("1", 0)
                                                  .putByte("2", 1)
                                                  .putShort("3_0", 7)
                                                  .putBool("4_0", true)
                                                  .putText("5_0", "Quest")
                                                  .putText("6_0", "Reminder")),
    };

    Script script;
    for (const Packet& packet : packets) script.push_back({Step::Kind::GameMessage, packet.payload});
    for (const RoomFrame& frame : frames) script.push_back(stepOf(frame));
    return script;
}
