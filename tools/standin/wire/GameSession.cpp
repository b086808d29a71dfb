/*
 * Speaks the game server's side of one connection. receive() first answers the key request, then
 * unscrambles one frame per call and hands its request to GameRequests; send() frames and
 * scrambles the other way. Each direction counts its scrambled bytes, and the count picks the key
 * byte, so no frame may be skipped or reordered. The friend list request ties a character to the
 * session, and unbind() sets him free.
 */
#include "standin/wire/GameSession.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

#include "standin/play/Realm.h"
#include "standin/play/Travel.h"
#include "standin/wire/GameMessages.h"
#include "standin/wire/GameRequests.h"

namespace standin {
namespace {

constexpr std::size_t kHeaderSize = 3;
constexpr std::array<std::uint8_t, kHeaderSize> kKeyRequest{0xE5, 0, 0};
// No secret: the scrambling hides nothing from anybody who sees the connection start.
constexpr std::array<std::uint8_t, 5> kKey{0x5A, 0xC3, 0x17, 0x8E, 0x21};

// XOR undoes itself, so this serves both directions. The position is the stream offset: from 3 on,
// the bytes meet key bytes 3, 4, 0, 1 and so on.
std::vector<std::uint8_t> scramble(ByteView bytes, std::size_t position) {
    std::vector<std::uint8_t> result(bytes.begin(), bytes.end());
    for (std::uint8_t& byte : result) byte ^= kKey[position++ % kKey.size()];
    return result;
}

std::vector<std::uint8_t> frameOf(const Packet& packet) {
    Packet frame(packet.op);
    frame.i8(packet.op);
    const auto size = std::ssize(packet.payload);
    // Only pictures get a four-byte size; other payloads have to stay within two.
    return (packet.op == Op::Image ? frame.i32(size) : frame.i16(size)).raw(packet.payload).payload;
}

}  // namespace

// Returns the bytes used, or 0 to be called again with the same bytes and more. Nothing is counted
// until a frame is whole.
std::size_t GameSession::receive(ByteView bytes) {
    if (bytes.size() < kHeaderSize) return 0;
    if (!keyed_) {
        // The key request comes unscrambled and is left out of received_, so the first frame after
        // it starts at key byte 0.
        sendKey(bytes.first(kHeaderSize));
        return kHeaderSize;
    }
    const auto header = scramble(bytes.first(kHeaderSize), received_);
    const Op op = static_cast<Op>(header[0]);
    if (!GameRequests::isKnown(op)) throw std::runtime_error("unknown request " + std::to_string(header[0]));
    const std::size_t size = header[1] << 8 | header[2];
    if (bytes.size() < kHeaderSize + size) return 0;
    const auto payload = scramble(bytes.subspan(kHeaderSize, size), received_ + kHeaderSize);
    received_ += kHeaderSize + size;
    handle(op, PacketReader(payload));
    return kHeaderSize + size;
}

void GameSession::send(const Packet& packet) {
    const auto frame = scramble(frameOf(packet), sent_);
    sent_ += frame.size();
    link_.send(frame);
}

void GameSession::unbind() {
    if (player_) player_->game = nullptr;
    player_ = nullptr;
}

void GameSession::sendKey(ByteView request) {
    if (!std::equal(request.begin(), request.end(), kKeyRequest.begin())) throw std::runtime_error("no key request");
    // The client chains each byte onto the one before.
    auto unchained = kKey;
    // Keeps the first byte and XORs each later one with the one before it; the client's running
    // XOR gives the key back.
    std::adjacent_difference(kKey.begin(), kKey.end(), unchained.begin(), std::bit_xor<>());
    link_.send(frameOf(Packet(Op::Key).i8(kKey.size()).raw(unchained)));
    keyed_ = true;
}

void GameSession::handle(Op op, PacketReader in) {
    if (op == Op::Image) {
        // Four bytes are a bare id; only a longer payload starts with the byte for the kind.
        const bool ofMonster = in.left() > sizeof(std::int32_t) && in.i8() == 1;
        return send(GameMessages::blankImage(in.i32(), ofMonster));
    }
    // This connection has no login, but its first request for the friend list names the own character.
    if (!player_ && op == Op::Friend) {
        // A copy, so the handler below reads the same request from its start.
        PacketReader ahead = in;
        if (static_cast<FriendStep>(ahead.i8()) == FriendStep::List) bind(ahead.i16());
    }
    if (player_) GameRequests::handle(realm_, *player_, op, in);
}

void GameSession::bind(int characterId) {
    Character* character = realm_.withId(characterId);
    // An unknown id, a character without a room or one already bound leaves the session unbound,
    // and a later request may try again.
    if (!character || !character->room || character->game) return;
    player_ = character;
    character->game = this;
    Travel::greetOnGameServer(realm_, *character);
}

}  // namespace standin
