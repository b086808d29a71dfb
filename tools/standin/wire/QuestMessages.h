#pragma once

#include <optional>

#include "platform/room/RoomFrame.h"
#include "standin/World.h"
#include "standin/wire/Packet.h"

namespace standin {

enum class QuestList { Offered, UnderWay, Ready };

// A player's one open quest, as the client lists it.
struct QuestEntry {
    int id;
    const Quest& quest;
    QuestList list;
    int reached;
    std::string progress;
    std::string reminder;
};

// One of the three lists, in either server's form. It is empty unless the entry belongs there.
namespace QuestMessages {

Packet packet(QuestList list, const std::optional<QuestEntry>& entry);
RoomFrame frame(QuestList list, const std::optional<QuestEntry>& entry);

}  // namespace QuestMessages
}  // namespace standin
