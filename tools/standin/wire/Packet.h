#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standin/wire/Session.h"

namespace standin {

// The game server's command numbers. Most name both a request and its answer.
enum class Op : std::int8_t {
    Image = -56,
    Key = -27,
    Profile = 3,
    Move = 4,
    PlayerInfo = 5,
    MonsterInfo = 6,
    Leave = 7,
    Attack = 8,
    Item = 9,
    ChangeMap = 10,
    Discard = 13,
    RemoveLoot = 14,
    SpendPoints = 16,
    Buy = 18,
    Chat = 19,
    Revive = 20,
    Bag = 30,
    Party = 32,
    Trade = 34,
    Skills = 35,
    TakeOff = 36,
    Dialog = 37,
    Die = 39,
    Friend = 40,
    Quest = 43,
    Villagers = 44,
    ChangeZone = 45,
    Zones = 46,
    Sell = 51,
    Banner = 52,
    Shop = 54,
    ShopTabs = 55,
    VillagerKinds = 57,
    MapNames = 58,
    Study = 60,
    Duel = 62,
    Flag = 63,
    Update = 64,
};

// A message from the game server. Numbers are big-endian, and cut to the width named.
struct Packet {
    explicit Packet(Op op) : op(op) {}

    template <class Number>
    Packet& i8(Number value) {
        return put(static_cast<std::int64_t>(value), 1);
    }
    Packet& i16(std::int64_t value) { return put(value, 2); }
    Packet& i32(std::int64_t value) { return put(value, 4); }
    Packet& i64(std::int64_t value) { return put(value, 8); }
    Packet& text(const std::string& value);
    Packet& raw(ByteView bytes);

    Op op;
    std::vector<std::uint8_t> payload;

private:
    Packet& put(std::int64_t value, int size);
};

// Reads a request's payload, and throws at its end.
class PacketReader {
public:
    explicit PacketReader(ByteView payload) : rest_(payload) {}

    int i8() { return static_cast<std::int8_t>(number(1)); }
    int i16() { return static_cast<std::int16_t>(number(2)); }
    int i32() { return static_cast<std::int32_t>(number(4)); }
    std::string text();
    std::size_t left() const { return rest_.size(); }

private:
    std::uint32_t number(std::size_t size);
    ByteView take(std::size_t size);

    ByteView rest_;
};

}  // namespace standin
