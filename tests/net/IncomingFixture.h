#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/GameScr.h"
#include "support/SentMessages.h"
#include "support/WorldFixture.h"
#include "world/character/Char.h"
#include "world/monster/Mob.h"

// A payload as a list of fields: a bare number is a byte, a string a text, and a nested list its fields.
struct Payload {
    Payload() = default;
    Payload(int byte) : data(bytes({byte})) {}
    Payload(const std::string& text);
    template <std::size_t Size>
    Payload(const char (&text)[Size]) : Payload(std::string(text)) {}
    Payload(std::initializer_list<Payload> fields);

    Bytes data;
};

Payload i16(int value);
Payload i32(int value);
Payload i64(int value);

// A client standing in the village with one other player and one monster.
class IncomingFixture : public WorldFixture {
protected:
    static constexpr int kOwn = kOwnId, kOther = 8, kAbsent = 9, kMob = 3;
    // Item templates, once receiveItemTemplates() has run.
    static constexpr int kCoat = 11, kHat = 12, kPotion = 13;

    void SetUp() override;

    static void receive(int command, const Payload& payload = {});
    // The message must end in exactly one caught failure.
    void receiveFaulty(int command, const Payload& payload = {});
    static void receiveItemTemplates();
    static Payload itemTemplates();
    static Payload skillTemplate(int id);
    // Map 1 up to and including its one monster.
    static Payload mapChange();

    // Each as "text x,y", and gone afterwards.
    static std::vector<std::string> takeFlyTexts();
    // Empty when none is open.
    static std::string dialogText();

    Ref<Char> own, other;
    Ref<Mob> mob;
};
