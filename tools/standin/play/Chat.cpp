/*
 * Delivers a line of chat to a map, to the whole world or to one receiver, after tidy has cleaned
 * and shortened it. The map line is a room message sent through the speaker's place, which must be
 * set; the other two are packets that differ in their channel.
 */
#include "standin/play/Chat.h"

#include "platform/Text.h"
#include "standin/play/Companion.h"
#include "standin/wire/GameMessages.h"
#include "standin/wire/RoomMessages.h"

namespace standin::Chat {
namespace {

constexpr int kMaxLineLength = 200;

std::string tidy(const std::string& text) {
    return Text::slice(Text::sanitize(text), 0, kMaxLineLength);
}

}  // namespace

void sayOnMap(const Character& speaker, const std::string& text) {
    speaker.place->send(RoomMessages::said(speaker, tidy(text)));
}

void sayToWorld(Realm& realm, const Character& speaker, const std::string& text) {
    const Packet line = Packet(Op::Chat).i8(Channel::World).i16(speaker.id).text(speaker.name).text(tidy(text));
    // The list also holds characters who are offline; for them send does nothing.
    for (const Character& listener : realm.characters) listener.send(line);
}

void whisper(Realm& realm, Character& speaker, int receiverId, const std::string& text) {
    const Character* receiver = realm.withId(receiverId);
    if (!receiver || !receiver->isOnline()) return speaker.notify("That player is not online.");
    Packet line(Op::Chat);
    line.i8(Channel::Private)
        .i16(speaker.id)
        .text(speaker.name)
        .i16(receiver->id)
        .text(receiver->name)
        .text(tidy(text));
    speaker.send(line);
    // Without this, someone who whispers to himself would get the line twice.
    if (receiver == &speaker) return;
    receiver->send(line);
    // The answer is itself a whisper, but its receiver is the player, so it sets off no further
    // answer.
    if (receiver->isCompanion) Companion::answer(realm, speaker);
}

}  // namespace standin::Chat
