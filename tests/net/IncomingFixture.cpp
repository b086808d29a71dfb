/*
 * Builds server messages byte by byte and hands them straight to the Controller, with no socket or
 * codec between. The Payload constructors and i16, i32 and i64 lay fields end to end, high byte
 * first; the sample messages are made from them, and the receive functions deliver them to the
 * world that SetUp has prepared.
 */
#include "net/IncomingFixture.h"

#include "app/GameCanvas.h"
#include "game/screen/FlyText.h"
#include "net/Controller.h"
#include "net/Message.h"
#include "ui/dialog/MsgDlg.h"
#include "world/item/Item.h"
#include "world/map/TileMap.h"

// Two length bytes come first and count bytes, not letters: "Hi" becomes 0, 2, 'H', 'i'.
Payload::Payload(const std::string& text) : data(i16(static_cast<int>(text.size())).data) {
    for (const char byte : text) data.push_back(static_cast<std::int8_t>(byte));
}

Payload::Payload(std::initializer_list<Payload> fields) {
    for (const Payload& field : fields) {
        for (const std::int8_t byte : field.data) data.push_back(byte);
    }
}

Payload i16(int value) {
    return {value >> 8, value};
}
Payload i32(int value) {
    return {i16(value >> 16), i16(value)};
}
// The value is an int, so the upper half is just its sign: 0 for 5, all ones for -5.
Payload i64(int value) {
    return {i32(value >> 31), i32(value)};
}

void IncomingFixture::SetUp() {
    WorldFixture::SetUp();
    standAt(200);
    own = me();
    own->cHP = own->cMP = 50;
    other = addPlayer(kOther, 300, "Lan");
    mob = addMonster(kMob, 250);
    mob->h = 40;
}

void IncomingFixture::receive(int command, const Payload& payload) {
    Message message(command, payload.data);
    Controller::gI()->onMessage(message);
}

void IncomingFixture::receiveFaulty(int command, const Payload& payload) {
    receive(command, payload);
    EXPECT_EQ(takeFailures().size(), 1U) << "command " << command;
}

Payload IncomingFixture::itemTemplates() {
    const auto item = [](int id, int type, int part) -> Payload {
        return {i16(id), type, 2, "Thing", "A thing", 5, i16(20), 1, i64(900), 1, 4, i16(part)};
    };
    // The coat has two more parts after its own: body 43 is followed by leg 44 and head 42. The
    // other items end at their one part.
    return {5,       i16(4),  item(kSword, Item::TYPE_KIEM, 0), item(kCoat, Item::TYPE_AO, 43),
            i16(44), i16(42), item(kHat, Item::TYPE_NON, 12),   item(kPotion, Item::TYPE_BLOOD, 0)};
}

void IncomingFixture::receiveItemTemplates() {
    receive(Cmd::ITEM, itemTemplates());
}

Payload IncomingFixture::skillTemplate(int id) {
    // Counts up from base, so that each field of a level has its own value and a swapped pair
    // shows: level(10) holds 10 to 20.
    const auto level = [](int base) -> Payload {
        return {i16(base),     i16(base + 1), i32(base + 2), i32(base + 3), base + 4,      i16(base + 5),
                i16(base + 6), i16(base + 7), base + 8,      i16(base + 9), i16(base + 10)};
    };
    return {id, i16(2), i16(845), "Slash", 3, "Cuts", 4, 5, 6, i16(60), i16(1), 2, level(10), level(30)};
}

Payload IncomingFixture::mapChange() {
    const Payload exits = {i16(1), i16(0), i16(40), i16(380), i16(90), i16(440)};
    const Payload tileTypes = {1, 1, i32(TileMap::T_LEFT), 2, 5, 6};
    const Payload monsters = {1,        11,       i16(2),   i32(30),  4,        i32(40),
                              i16(500), i16(432), i16(450), i16(400), i16(550), i16(440)};
    // Ends before the item count, which a caller appends, as i16(0) for none.
    return {i16(1), 2, exits, i16(320), i16(100), 7, tileTypes, monsters};
}

std::vector<std::string> IncomingFixture::takeFlyTexts() {
    std::vector<std::string> texts;
    for (FlyText& slot : FlyText::slots) {
        if (slot.isBusy()) texts.push_back(slot.text + " " + std::to_string(slot.x) + "," + std::to_string(slot.y));
        // Idle slots are reset too, so the next call reports just what came after this one.
        slot = {};
    }
    return texts;
}

std::string IncomingFixture::dialogText() {
    return GameCanvas::currentDialog ? GameCanvas::msgdlg->text : "";
}
