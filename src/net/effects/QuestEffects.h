#pragma once

#include <cstdint>
#include <string>

#include "core/Array.h"

// What either server's quest report does to the quest lists, the markers and the reminder lines.
namespace QuestEffects {

struct Reminder {
    std::int16_t questId = 0;
    std::string text;
};

// Each state fills the fields that it has.
struct Record {
    std::int16_t id = 0;
    bool isMain = false;
    std::string name;
    // The giver of a quest that can be taken, else the one to report to.
    std::int16_t npcId = 0;
    // The quest type of one that can be taken; the Task::TYPE_DOING_TASK_ kind of one in progress.
    std::int8_t type = 0;
    std::string talk, help, shortDetail, reward, reminder;
    Array<std::int16_t> targetIds, got, needed;
};

// Whether a quest in progress of this kind comes with targets and a reward. No other kind is listed.
bool hasTargets(int progressKind);

// Decodes one report. It is asked in this order: kind, state, then either the reminders or the quests.
class Source {
public:
    virtual ~Source() = default;

    // 1 updates reminders; anything else replaces a list.
    virtual int kind() = 0;
    // Task::CAN_RECEIVE_TASK, DOING_TASK or COMPLETE_TASK.
    virtual int state() = 0;
    virtual int reminderCount() = 0;
    virtual Reminder reminder(int index) = 0;
    virtual int questCount() = 0;
    virtual Record quest(int index, int state) = 0;
    // Whether a list of quests in progress first clears the markers of value 2.
    virtual bool clearsProgressMarkers() const { return false; }
};

// A failure of the source ends the work there.
void apply(Source& source);

}  // namespace QuestEffects
