/*
 * Decodes the quest message piece by piece while QuestEffects::apply asks for it. QuestPayload is
 * the source it pulls from, and each call takes the next bytes of the message, so the calls must
 * follow the order of the payload. The state passed to quest decides which layout is read after
 * the common head.
 */
#include "net/Message.h"
#include "net/effects/QuestEffects.h"
#include "net/incoming/Incoming.h"
#include "world/quest/Task.h"

namespace {

using QuestEffects::Record;

class QuestPayload : public QuestEffects::Source {
public:
    explicit QuestPayload(myReader& payload) : in(payload) {}

    int kind() override { return in.readByte(); }
    int state() override { return in.readByte(); }
    int reminderCount() override { return in.readByte(); }
    int questCount() override { return in.readByte(); }

    // The index is ignored, since the reader's position alone decides which reminder comes next. A
    // flag and a first text are read past; the second text is the one kept.
    QuestEffects::Reminder reminder(int /*index*/) override {
        const std::int16_t id = in.readShort();
        in.readbool();
        in.readUTF();
        return {id, in.readUTF()};
    }

    Record quest(int /*index*/, int state) override {
        Record quest;
        quest.id = in.readShort();
        quest.isMain = in.readbool();
        quest.name = in.readUTF();
        // The three layouts differ in fields and order, so a wrong state would misread this quest
        // and those after it. An unknown state leaves just the head filled.
        if (state == Task::CAN_RECEIVE_TASK) readOffered(quest);
        if (state == Task::DOING_TASK) readInProgress(quest);
        if (state == Task::COMPLETE_TASK) readFinished(quest);
        return quest;
    }

private:
    void readOffered(Record& quest) {
        quest.npcId = in.readShort();
        quest.talk = in.readUTF();
        quest.type = in.readByte();
        quest.help = in.readUTF();
        quest.reward = in.readUTF();
        quest.reminder = in.readUTF();
    }

    void readFinished(Record& quest) {
        quest.npcId = in.readShort();
        quest.talk = in.readUTF();
        quest.help = in.readUTF();
        quest.reminder = in.readUTF();
    }

    void readInProgress(Record& quest) {
        quest.type = in.readByte();
        quest.shortDetail = in.readUTF();
        quest.help = in.readUTF();
        quest.npcId = in.readShort();
        quest.reminder = in.readUTF();
        if (quest.type == Task::TYPE_DOING_TASK_IP) in.readShort();
        // Types without targets end here, so their reward is not read and stays at its default.
        if (!QuestEffects::hasTargets(quest.type)) return;

        const int count = in.readByte();
        // The three lists share one length and index. A triple 5, 1, 3 at i = 0 means target 5
        // with 1 got of 3 needed.
        quest.targetIds = quest.got = quest.needed = Array<std::int16_t>(count);
        for (int i = 0; i < count; ++i) {
            quest.targetIds[i] = in.readShort();
            quest.got[i] = in.readShort();
            quest.needed[i] = in.readShort();
        }
        quest.reward = in.readUTF();
    }

    // Held by reference, so the payload object must not outlive the message it reads from.
    myReader& in;
};

}  // namespace

void Incoming::onQuest(Message& msg) {
    QuestPayload payload(msg.reader());
    QuestEffects::apply(payload);
}
