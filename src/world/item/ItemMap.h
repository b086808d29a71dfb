#pragma once

#include <cstdint>

#include "core/Ref.h"
#include "world/item/ItemTemplate.h"

class mGraphics;

// An item that lies on the ground, or flies to whoever picked it up.
class ItemMap : public virtual Object {
public:
    // Values of status.
    static constexpr std::int8_t kLying = 1, kFlying = 2;

    ItemMap(int itemMapID, std::int16_t itemTemplateID, int x, int y);

    // Starts the flight; on arrival the item leaves the map's list.
    void setPoint(int toX, int toY);
    void update();
    void paint(mGraphics& g) const;

    int itemMapID = 0;
    // Empty when the template had not arrived.
    Ref<ItemTemplate> template_;
    int x = 0, y = 0, xEnd = 0, yEnd = 0, vx = 0, vy = 0;
    std::int8_t status = kLying;
    std::int8_t type = 0;
    bool isMe = false;
    std::int64_t timeStartAdd = 0;
    int dem = 0;

private:
    void arrive();
};
