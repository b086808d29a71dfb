/*
 * Holds what all items of one kind share as plain public data, set by one of two constructors. The
 * shorter constructor hands its arguments to the longer one, so the member list is written out in
 * one place only.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/Array.h"

class ItemTemplate {
public:
    // Kinds of the item data message.
    static constexpr std::int8_t CHAR_WEARING = 0, ITEM_TEMPLATE = 5;

    // For an item that changes a single body part: partquan and partdau are passed on as 0.
    ItemTemplate(std::int16_t templateID, std::int8_t type, std::int8_t gender, std::string name,
                 std::string description, std::int8_t level, std::int16_t iconID, std::int16_t part, bool isUpToUp)
        : ItemTemplate(templateID, type, gender, std::move(name), std::move(description), level, iconID, part, 0, 0,
                       isUpToUp) {}
    ItemTemplate(std::int16_t templateID, std::int8_t type, std::int8_t gender, std::string name,
                 std::string description, std::int8_t level, std::int16_t iconID, std::int16_t part,
                 std::int16_t partquan, std::int16_t partdau, bool isUpToUp)
        : id(templateID),
          type(type),
          gender(gender),
          name(std::move(name)),
          description(std::move(description)),
          level(level),
          iconID(iconID),
          part(part),
          partquan(partquan),
          partdau(partdau),
          isUpToUp(isUpToUp) {}

    std::int16_t id = 0;
    std::int8_t type = 0, gender = 0;
    std::string name, description;
    std::int8_t level = 0;
    std::int16_t iconID = 0;
    // The body part shown when worn; a full costume has legs and a head too.
    std::int16_t part = 0, partquan = 0, partdau = 0;
    bool isUpToUp = false;
    // Neither constructor takes the fields from here down, so they stay 0 or empty until other
    // code assigns them.
    std::int8_t clazz = 0, quocgia = 0;
    int w = 0, h = 0;
    std::int64_t gia = 0;
    Array<std::string> despaint;
};
