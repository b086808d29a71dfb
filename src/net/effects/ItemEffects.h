#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/Ref.h"

class Char;
class ItemMap;

// What either server's reports of items do to the world.
namespace ItemEffects {

// The template id of an empty slot.
constexpr std::int16_t kNoTemplate = -1;
// Beyond this many, the oldest ground item makes room for a new one.
constexpr int kMaxGroundItems = 1000;

struct TemplateRecord {
    std::int16_t id = 0;
    std::int8_t type = 0, gender = 0;
    std::string name, description;
    std::int8_t level = 0;
    std::int16_t iconID = 0;
    bool isUpToUp = false;
    std::int64_t gia = 0;
    std::int8_t clazz = 0, quocgia = 0;
    // The last two belong to coats only.
    std::int16_t part = 0, partquan = 0, partdau = 0;
};

struct Drop {
    std::int8_t type = 0;
    std::int16_t itemMapID = 0;
    std::int16_t templateId = 0;
};

void addTemplate(const TemplateRecord& record);

// Replaces the worn items. `templateIdAt` is asked for entries 0, 1, ... in order, and gives -1 for none.
// Throws at a template that is unknown or has no slot; the items before it stay.
void wear(const Ref<Char>& character, int slotCount, const std::function<std::int16_t(int entry)>& templateIdAt);

void putOnGround(const Ref<ItemMap>& item);
void dropAt(const Drop& drop, int x, int y);
// `readPosition` gives x and y, and is asked only when the monster is not on the map.
void dropFromMonster(const Drop& drop, int mobId, const std::function<std::pair<int, int>()>& readPosition);

// Drops the own character's focus if it is on that ground item.
void releaseFocus(int itemMapID);
void flyToPicker(int itemMapID, int pickerId);

}  // namespace ItemEffects
