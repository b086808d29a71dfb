/*
 * Presents a quest reply as a QuestEffects::Source, from which QuestEffects::apply pulls what it
 * needs. Keys are plain numbers: the header uses them bare, a quest adds its index and a target
 * adds a second one. The state of the reply decides which group of fields a quest carries, so the
 * field numbers and their grouping are the format that must be kept.
 */
#include "account/RoomConnectionHandler.h"
#include "net/effects/QuestEffects.h"
#include "platform/room/RoomObject.h"
#include "world/quest/Task.h"

namespace {

using QuestEffects::Record;

// The keys are the field's number, then the index of the quest, then that of the target.
std::string key(int field, int quest) {
    // Field 8 of quest 0 is "8_0"; the overload below makes field 28 of its target 2 "28_0_2".
    return std::to_string(field) + "_" + std::to_string(quest);
}

std::string key(int field, int quest, int target) {
    return key(field, quest) + "_" + std::to_string(target);
}

// A few keys are required though their values are not used.
class QuestReply final : public QuestEffects::Source {
public:
    // Only a reference is kept, so params has to outlive the reply.
    explicit QuestReply(const RoomObject& params) : params_(params) {}

    int kind() override { return params_.getByte("0"); }
    int state() override { return params_.getByte("1"); }
    int reminderCount() override { return params_.getByte("2"); }
    int questCount() override { return params_.getByte("7"); }
    bool clearsProgressMarkers() const override { return true; }

    QuestEffects::Reminder reminder(int k) override {
        const std::int16_t id = params_.getShort(key(3, k));
        // This key and the next must be present, but only fields 3 and 6 make up the reminder.
        params_.getBool(key(4, k));
        params_.getText(key(5, k));
        return {id, params_.getText(key(6, k))};
    }

    Record quest(int k, int state) override {
        Record quest;
        quest.id = params_.getShort(key(8, k));
        quest.isMain = params_.getBool(key(9, k));
        quest.name = params_.getText(key(10, k));
        // Fields 8 to 10 are common to all states. After them only the group of the given state is
        // read, and members it does not cover keep their defaults.
        if (state == Task::CAN_RECEIVE_TASK) readOffered(quest, k);
        if (state == Task::COMPLETE_TASK) readFinished(quest, k);
        if (state == Task::DOING_TASK) readUnderWay(quest, k);
        return quest;
    }

private:
    void readOffered(Record& quest, int k) const {
        quest.npcId = params_.getShort(key(11, k));
        quest.talk = params_.getText(key(12, k));
        quest.type = params_.getSignedByte(key(13, k));
        quest.help = params_.getText(key(14, k));
        quest.reward = params_.getText(key(15, k));
        quest.reminder = params_.getText(key(16, k));
    }

    void readFinished(Record& quest, int k) const {
        quest.npcId = params_.getShort(key(17, k));
        quest.talk = params_.getText(key(18, k));
        quest.help = params_.getText(key(19, k));
        quest.reminder = params_.getText(key(20, k));
    }

    void readUnderWay(Record& quest, int k) const {
        // The type comes first because it chooses the target block further down.
        quest.type = params_.getSignedByte(key(21, k));
        quest.shortDetail = params_.getText(key(22, k));
        quest.help = params_.getText(key(23, k));
        quest.npcId = params_.getShort(key(24, k));
        quest.reminder = params_.getText(key(25, k));
        // The two blocks have the same five-field layout: collecting uses 27 to 31, the skill
        // quest 32 to 36.
        if (quest.type == Task::TYPE_DOING_TASK_COLLECT) readTargets(quest, k, 27);
        if (quest.type == Task::TYPE_DOING_TASK_SKILL) readTargets(quest, k, 32);
        if (quest.type == Task::TYPE_DOING_TASK_IP) params_.getShort(key(26, k));
    }

    // From 27, quest 0 has its count in "27_0", target 1 in "28_0_1", "29_0_1" and "30_0_1", and
    // the reward in "31_0". The reward is read even when the count is 0.
    void readTargets(Record& quest, int k, int firstField) const {
        const int count = params_.getByte(key(firstField, k));
        for (int j = 0; j < count; ++j) {
            // The three lists grow together, so the same index means the same target in each.
            quest.targetIds.push_back(params_.getShort(key(firstField + 1, k, j)));
            quest.got.push_back(params_.getShort(key(firstField + 2, k, j)));
            quest.needed.push_back(params_.getShort(key(firstField + 3, k, j)));
        }
        quest.reward = params_.getText(key(firstField + 4, k));
    }

    const RoomObject& params_;
};

}  // namespace

void RoomConnectionHandler::HandlerQuestMessage(const RoomObject& params) {
    QuestReply reply(params);
    QuestEffects::apply(reply);
}
