/*
 * Writes the same quest entry in two forms: packet() as fields in a row for the game connection,
 * and frame() as fields under numbered keys for the room connection. Both tell of one list at a
 * time and stop after the header when the entry is not in it. The helpers keep task, target, talk
 * and reward the same in both, so a change to one form usually needs its twin.
 */
#include "standin/wire/QuestMessages.h"

namespace standin::QuestMessages {
namespace {

constexpr int kWholeList = 0;
constexpr bool kMainQuest = true;
constexpr int kCollect = 0;
constexpr int kKill = 1;

// A quest without an item is one to kill its monster. targetOf() makes the same choice, so task
// and target match.
int taskOf(const Quest& quest) {
    return quest.item == kNone ? kKill : kCollect;
}

int targetOf(const Quest& quest) {
    return quest.item == kNone ? quest.monster : quest.item;
}

std::string talk(const std::vector<std::string>& lines) {
    std::string joined;
    // Lines are parted by ">", with none at the ends: "a" and "b" become "a>b".
    for (const std::string& line : lines) joined += (joined.empty() ? "" : ">") + line;
    return joined;
}

std::string reward(const Quest& quest) {
    // 5 coins and 100 gold give "5/0/100".
    return std::to_string(quest.coins) + "/0/" + std::to_string(quest.gold);
}

}  // namespace

Packet packet(QuestList list, const std::optional<QuestEntry>& entry) {
    // Without an entry for this list the payload is just three header bytes, the last of them 0.
    const bool listed = entry && entry->list == list;
    Packet out(Op::Quest);
    out.i8(kWholeList).i8(list).i8(listed);
    if (!listed) return out;

    const Quest& quest = entry->quest;
    out.i16(entry->id).i8(kMainQuest).text(quest.name);
    if (list == QuestList::Offered) {
        out.i16(quest.giver).text(talk(quest.offer)).i8(taskOf(quest)).text(quest.description);
        return out.text(reward(quest)).text(entry->reminder);
    }
    if (list == QuestList::Ready) {
        return out.i16(quest.receiver).text(talk(quest.thanks)).text(quest.description).text(entry->reminder);
    }
    // Any other list gets the layout with progress and target.
    const int targets = 1;
    out.i8(taskOf(quest)).text(quest.description).text(entry->progress).i16(quest.receiver).text(entry->reminder);
    return out.i8(targets).i16(targetOf(quest)).i16(entry->reached).i16(quest.count).text(reward(quest));
}

RoomFrame frame(QuestList list, const std::optional<QuestEntry>& entry) {
    const bool listed = entry && entry->list == list;
    RoomObject out;
    out.putByte("0", kWholeList).putByte("1", static_cast<int>(list)).putByte("7", listed);
    if (!listed) return RoomFrame::reply("QUEST", out);

    const Quest& quest = entry->quest;
    out.putShort("8_0", entry->id).putBool("9_0", kMainQuest).putText("10_0", quest.name);
    if (list == QuestList::Offered) {
        out.putShort("11_0", quest.giver).putText("12_0", talk(quest.offer)).putByte("13_0", taskOf(quest));
        out.putText("14_0", quest.description).putText("15_0", reward(quest)).putText("16_0", entry->reminder);
    } else if (list == QuestList::Ready) {
        out.putShort("17_0", quest.receiver).putText("18_0", talk(quest.thanks));
        out.putText("19_0", quest.description).putText("20_0", entry->reminder);
    } else {
        out.putByte("21_0", taskOf(quest)).putText("22_0", quest.description).putText("23_0", entry->progress);
        out.putShort("24_0", quest.receiver).putText("25_0", entry->reminder);
        // Both tasks send the same five fields under different keys: 27 to 31 for collecting, 32
        // to 36 for killing.
        const auto key = [first = taskOf(quest) == kCollect ? 27 : 32](int n) { return std::to_string(first + n); };
        out.putByte(key(0) + "_0", 1).putShort(key(1) + "_0_0", targetOf(quest));
        out.putShort(key(2) + "_0_0", entry->reached).putShort(key(3) + "_0_0", quest.count);
        out.putText(key(4) + "_0", reward(quest));
    }
    return RoomFrame::reply("QUEST", out);
}

}  // namespace standin::QuestMessages
