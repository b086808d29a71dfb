/*
 * Fills the table of NPC templates and places the NPCs of a map, giving each the quest marker that
 * fits the player's quest lists at that moment. The list of placed NPCs is replaced as a whole,
 * while templates are added to those already known.
 */
#include "game/GameScr.h"
#include "net/Message.h"
#include "net/incoming/Incoming.h"
#include "world/npc/Npc.h"
#include "world/npc/NpcTemplate.h"
#include "world/quest/Quest.h"

namespace {

Ref<NpcTemplate> readTemplate(myReader& in) {
    auto made = makeRef<NpcTemplate>();
    made->npcTemplateId = in.readShort();
    made->name = in.readUTF();
    made->headId = in.readShort();
    made->bodyId = in.readShort();
    made->legId = in.readShort();
    made->contendChat = in.readUTF();
    made->idavatar = in.readShort();
    // An NPC without head, body and legs, all three -1, is a zone sign; one real part is enough to
    // keep it an ordinary NPC.
    if (made->headId == -1 && made->bodyId == -1 && made->legId == -1) made->typeKhu = NpcTemplate::kZoneSign;
    return made;
}

std::int8_t questMarkerOf(int npcId) {
    const auto gives = [npcId](const Ref<Quest>& quest) { return quest->isGivenBy(npcId); };
    const auto takes = [npcId](const Ref<Quest>& quest) { return quest->isHandedInTo(npcId); };
    // Taking goes before giving: an NPC that has a new quest to offer and also awaits a finished
    // one shows kTakesQuest. For a main quest in progress the receiver is marked, for a side quest
    // the giver.
    if (Quest::vecQuestDoing_Main.find(takes) || Quest::vecQuestDoing_Sub.find(gives) ||
        Quest::vecQuestFinish.find(gives) || Quest::vecQuestFinish.find(takes)) {
        return Npc::kTakesQuest;
    }
    return Quest::listUnReceiveQuest.find(gives) ? Npc::kGivesQuest : Npc::kNoQuest;
}

}  // namespace

void Incoming::onNpcTemplates(Message& msg) {
    myReader& in = msg.reader();
    const int count = in.readByte();
    for (int i = 0; i < count; ++i) {
        const Ref<NpcTemplate> made = readTemplate(in);
        Npc::arrNpcTemplate.put(made->npcTemplateId, made);
    }
}

void Incoming::onNpcs(Message& msg) {
    myReader& in = msg.reader();
    GameScr::vNpc.removeAllElements();
    const int count = in.readByte();
    for (int i = 0; i < count; ++i) {
        in.readShort();
        const std::int16_t x = in.readShort();
        const std::int16_t y = in.readShort();
        const std::int16_t templateId = in.readShort();
        const auto npc = makeRef<Npc>(x, y, templateId, 0);
        // The template id doubles as the NPC's id, so two NPCs of one template share their id and
        // marker.
        npc->npcId = templateId;
        npc->typeNV = questMarkerOf(templateId);
        GameScr::vNpc.addElement(npc);
    }
}
