/*
 * Leads each player along a single chain of quests, where his position in the chain picks the open
 * one. Only that position, whether the quest is taken and the number of kills are stored; which
 * list the quest belongs to is worked out afresh by openQuest each time. Accepting, counting and
 * handing in go through find, which asks for the list that suits the step, so a request out of
 * turn does nothing.
 */
#include "standin/play/Quests.h"

#include "standin/play/Growth.h"
#include "standin/play/Items.h"
#include "standin/wire/QuestMessages.h"

namespace standin::Quests {
namespace {

// The list of finished quests wipes the marks over villagers that the list of those under way sets.
constexpr QuestList kListOrder[]{QuestList::Offered, QuestList::Ready, QuestList::UnderWay};

std::string whereIs(const World& world, int villager) {
    std::string text = world.villagers.at(villager).name;
    for (const auto& [id, map] : world.maps) {
        for (const Map::Spot& spot : map.villagers) {
            if (spot.id == villager) return text + " in " + map.name;
        }
    }
    // A villager who stands on no map is given by name alone.
    return text;
}

std::optional<QuestEntry> openQuest(const World& world, const Character& player) {
    // Past the last quest the chain is done and nothing is open.
    if (player.quest >= std::ssize(world.quests)) return std::nullopt;
    const Quest& quest = world.quests[player.quest];
    // A quest without an item counts kills. One with an item counts what the bag holds now, so the
    // figure can fall again.
    const int reached = quest.item == kNone ? player.questKills : player.bag.countOf(quest.item);
    const std::string progress = quest.task + " " + std::to_string(reached) + "/" + std::to_string(quest.count);
    QuestEntry entry{player.quest, quest, QuestList::UnderWay, reached, progress, progress};
    // Asked first, as the goal may be met before the quest is taken. With 7 pieces of 5 in the bag
    // it is still only offered, and once taken it is ready at once.
    if (!player.questTaken) {
        entry.list = QuestList::Offered;
        entry.reminder = "Talk to " + whereIs(world, quest.giver);
    } else if (reached >= quest.count) {
        entry.list = QuestList::Ready;
        entry.reminder = "Go to " + whereIs(world, quest.receiver);
    }
    return entry;
}

// The player's open quest, if it is that one and in that list.
const Quest* find(const World& world, const Character& player, int questId, QuestList list) {
    const auto entry = openQuest(world, player);
    return entry && entry->id == questId && entry->list == list ? &entry->quest : nullptr;
}

}  // namespace

void sendLists(Realm& realm, const Character& player) {
    const auto entry = openQuest(realm.world, player);
    // All three lists go out each time, whichever of them the quest belongs to.
    for (QuestList list : kListOrder) player.send(QuestMessages::packet(list, entry));
}

void sendListsToRoom(Realm& realm, const Character& player) {
    const auto entry = openQuest(realm.world, player);
    for (QuestList list : kListOrder) player.send(QuestMessages::frame(list, entry));
}

void accept(Realm& realm, Character& player, int questId) {
    const Quest* quest = find(realm.world, player, questId, QuestList::Offered);
    if (!quest) return;
    player.questTaken = true;
    player.questKills = 0;
    player.notify("New quest: " + quest->name);
    sendLists(realm, player);
}

void countKill(Realm& realm, Character& player, int monsterKind) {
    // Kills count only while the quest is under way: if it asks for 5, the fifth makes it ready
    // and a sixth changes nothing.
    const Quest* quest = find(realm.world, player, player.quest, QuestList::UnderWay);
    if (!quest || quest->monster != monsterKind) return;
    ++player.questKills;
    sendLists(realm, player);
}

void handIn(Realm& realm, Character& player, int questId) {
    const Quest* quest = find(realm.world, player, questId, QuestList::Ready);
    if (!quest || player.trade || !player.isAlive()) return;
    // The exchange is tried on a copy, so if one of the gifts does not fit, the player keeps his
    // bag as it was. The quest's items go first, and the room they leave can take the gifts.
    Bag bag = player.bag;
    bag.takeKind(quest->item, quest->count);
    for (const Stack& gift : quest->gifts) {
        if (!bag.add(realm.world.items.at(gift.item), gift.count)) return player.notify("Make room in your bag first.");
    }
    player.bag = bag;
    player.coins += quest->coins;
    player.gold += quest->gold;
    // Has to come before bagChanged, whose lists then show the next quest as offered, or nothing
    // at the end of the chain.
    ++player.quest;
    player.questTaken = false;
    player.notify("Quest done: " + quest->name);
    Growth::gainExperience(player, quest->experience);
    Items::bagChanged(realm, player);
}

}  // namespace standin::Quests
