/*
 * Carries one quest report from a Source into the quest lists, the markers of the npcs and the
 * reminder lines. The reminders are emptied first; then the report either adds new reminder lines
 * or replaces the lists of one state. A Source may decode while it is being asked, so the order of
 * the calls to it is part of the contract. The table kLists ties the lists to their states, and
 * both the clearing and the reminders walk it.
 */
#include "net/effects/QuestEffects.h"

#include <set>

#include "game/GameScr.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "platform/Text.h"
#include "ui/notice/InfoItem.h"
#include "windows/quest/QuestReminders.h"
#include "world/npc/Npc.h"
#include "world/quest/Quest.h"
#include "world/quest/Task.h"

namespace {

using QuestEffects::Record;
using QuestEffects::Source;

constexpr int kFullList = 0, kReminderUpdate = 1;
constexpr int kProgressMarker = 2;
// The panel paints every line in every frame.
constexpr int kMaxReminderLines = 500;

// In the order of the reminder panel.
constexpr struct {
    mVector<Ref<Quest>>* quests;
    // Not unique: DOING_TASK has two rows, so a search by state must go through the whole table
    // and not stop at the first match.
    int state;
} kLists[] = {{&Quest::listUnReceiveQuest, Task::CAN_RECEIVE_TASK},
              {&Quest::vecQuestDoing_Main, Task::DOING_TASK},
              {&Quest::vecQuestDoing_Sub, Task::DOING_TASK},
              {&Quest::vecQuestFinish, Task::COMPLETE_TASK}};

void addReminder(const std::string& text) {
    // The width is worked out once, at the first reminder; -1 means not known yet. A corner image
    // 16 wide would give 16 * 10 - 10 = 150.
    if (InfoItem::wcat == -1) InfoItem::wcat = mGraphics::getImageWidth(loadImageInterface::imgChatConner) * 10 - 10;
    for (const std::string& line : mFont::tahoma_7_white->splitFontArray(text, InfoItem::wcat)) {
        // Tested before each line and not once per text, so a long reminder can end in the middle
        // when the panel reaches 500 lines.
        if (QuestReminders::listNhacNv.size() == kMaxReminderLines) return;
        QuestReminders::listNhacNv.addElement(makeRef<InfoItem>(line));
    }
}

void updateReminders(Source& source, int state) {
    // Remembers which quests came with a new text, so that their stored text is not listed as
    // well.
    std::set<int> updated;
    const int count = source.reminderCount();
    for (int i = 0; i < count; ++i) {
        const QuestEffects::Reminder reminder = source.reminder(i);
        updated.insert(reminder.questId);
        addReminder(reminder.text);
    }
    // A report without reminders leaves the panel empty; the stored texts below are added only
    // beside new ones.
    if (updated.empty()) return;

    for (const auto& list : kLists) {
        if (list.state != state) continue;
        for (const Ref<Quest> quest : *list.quests) {
            // The rest of the same state follows with its stored text: with quests 3, 5 and 8 and
            // a new text for 5, the order is 5, 3, 8.
            if (!updated.contains(quest->ID)) addReminder(quest->strNhacNv);
        }
    }
}

void addAllReminders() {
    for (const auto& list : kLists) {
        for (const Ref<Quest> quest : *list.quests) addReminder(quest->strNhacNv);
    }
}

void clearMarkers(int marker) {
    for (const Ref<Npc> npc : GameScr::vNpc) {
        if (npc->typeNV == marker) npc->typeNV = Npc::kNoQuest;
    }
}

// An npc holds a single marker, so when several quests name the same npc, the last one read
// decides.
void mark(int npcId, std::int8_t marker) {
    for (const Ref<Npc> npc : GameScr::vNpc) {
        if (npc->npcId == npcId) npc->typeNV = marker;
    }
}

// Spares the Quest a blank reward by putting zeros in its place.
std::string rewardOf(const Record& quest) {
    return Text::isBlank(quest.reward) ? "0/0/0" : quest.reward;
}

void addOffered(const Record& quest) {
    mark(quest.npcId, Npc::kGivesQuest);
    Quest::listUnReceiveQuest.addElement(makeRef<Quest>(quest.id, quest.isMain, quest.name, quest.npcId, quest.talk,
                                                        quest.type, quest.help, rewardOf(quest), quest.reminder));
}

void addInProgress(const Record& quest) {
    // The npc is marked even if the kind has no targets and the quest therefore stays out of the
    // lists.
    mark(quest.npcId, Npc::kTakesQuest);
    if (!QuestEffects::hasTargets(quest.type)) return;
    auto& list = quest.isMain ? Quest::vecQuestDoing_Main : Quest::vecQuestDoing_Sub;
    list.addElement(makeRef<Quest>(quest.id, quest.isMain, quest.name, quest.help, Task::DOING_TASK, quest.shortDetail,
                                   quest.npcId, quest.targetIds, quest.needed, quest.got, quest.type, rewardOf(quest),
                                   quest.reminder));
}

void addFinished(const Record& quest) {
    mark(quest.npcId, Npc::kTakesQuest);
    Quest::vecQuestFinish.addElement(
        makeRef<Quest>(quest.id, quest.isMain, quest.name, quest.npcId, quest.talk, quest.help, quest.reminder));
}

void replaceQuests(Source& source, int state) {
    // Cleared before anything is read, so if the source fails later, these lists hold only the
    // quests read up to then.
    for (const auto& list : kLists) {
        if (list.state == state) list.quests->removeAllElements();
    }
    // Old markers have to go before the quests are read, because adding a quest sets its marker
    // anew.
    if (state == Task::CAN_RECEIVE_TASK) clearMarkers(Npc::kGivesQuest);
    if (state == Task::DOING_TASK && source.clearsProgressMarkers()) clearMarkers(kProgressMarker);
    if (state == Task::COMPLETE_TASK) clearMarkers(Npc::kTakesQuest);

    const int count = source.questCount();
    for (int i = 0; i < count; ++i) {
        const Record quest = source.quest(i, state);
        if (state == Task::CAN_RECEIVE_TASK) addOffered(quest);
        if (state == Task::DOING_TASK) addInProgress(quest);
        if (state == Task::COMPLETE_TASK) addFinished(quest);
    }
}

}  // namespace

bool QuestEffects::hasTargets(int progressKind) {
    return progressKind == Task::TYPE_DOING_TASK_COLLECT || progressKind == Task::TYPE_DOING_TASK_SKILL;
}

void QuestEffects::apply(Source& source) {
    QuestReminders::listNhacNv.removeAllElements();
    // Kind and state are fetched in separate statements to fix their order; as arguments of one
    // call they could be read in either order.
    const int kind = source.kind();
    const int state = source.state();
    if (kind == kReminderUpdate) {
        updateReminders(source, state);
        return;
    }
    replaceQuests(source, state);
    // Another kind of list leaves no reminder lines, since they were emptied at the start.
    if (kind == kFullList) addAllReminders();
}
