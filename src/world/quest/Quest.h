#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "core/Array.h"
#include "core/Ref.h"
#include "core/mVector.h"
#include "ui/IActionListener.h"

class Command;
class Npc;

// A quest, and the talk in which it is accepted, explained or handed in.
class Quest : public IActionListener {
public:
    // Values of typeQuest.
    static constexpr std::int8_t Q_NHAT_ITEM = 0, Q_KILL_MONSTER = 1, Q_CHUYEN_DO = 2, Q_TALK = 3;
    static constexpr std::int8_t TYPE_ITEM = 0, TYPE_MONSTER = 1;
    // Accept and hand in.
    static constexpr std::int8_t NHAN = 0, TRA = 1;

    static inline mVector<Ref<Quest>> listUnReceiveQuest, vecQuestDoing_Main, vecQuestDoing_Sub, vecQuestFinish;

    // A quest to receive.
    Quest(int ID, bool isMain, const std::string& name, int idNpcFrom, const std::string& strDetailTalk,
          std::int8_t typeQuest, const std::string& strDetailHelp, const std::string& strGift,
          const std::string& nhacnv);
    // A finished quest.
    Quest(int ID, bool isMain, const std::string& name, int idNpcTo, const std::string& strDetailTalk,
          const std::string& strDetailHelp, const std::string& nhacnv);
    // A quest in progress.
    Quest(int ID, bool isMain, const std::string& name, const std::string& strDetailHelp, std::int8_t typeQuest,
          const std::string& strShortDetail, int idNpcTo, Array<std::int16_t> mid, Array<std::int16_t> mtotal,
          Array<std::int16_t> mget, int typeItem_Monster, const std::string& strGift, const std::string& nhacnv);

    void beginQuest();
    void show_Info_Quest_Doing();
    void nextStep(bool isHelp);
    // The command that carries the talk on; none at the end of a help talk.
    Ref<Command> setCmd(bool isHelp);
    void perform(int idAction, const std::any& p) override;
    // An end that the quest's message left out names nobody, not the villager whose id is 0.
    bool isGivenBy(int npcId) const { return hasGiver_ && idNPC_From == npcId; }
    bool isHandedInTo(int npcId) const { return hasReceiver_ && idNPC_To == npcId; }

    int ID = 0;
    bool isMain = false;
    std::string name;
    std::string strDetailHelp, strNhacNv, strDetailTalk, strShortDetail, strGift;
    std::int8_t typeQuest = 0;
    int idNPC_From = 0, idNPC_To = 0, idNPCChat = 0;
    // NHAN or TRA: what the end of the talk does.
    int nhantra = NHAN;
    Array<std::string> mstrTalk;
    int step = 0;
    int xu = 0, xukhoa = 0, luong = 0;
    Array<std::string> strPaintDetailHelp, strPaintShortDetail;
    // For each target: its id, the count needed and the count reached.
    Array<std::int16_t> mIdQuest, mtotalQuest, mQuestGot;

private:
    Quest(int ID, bool isMain, std::string name, std::string strDetailHelp, std::string nhacnv);

    void setGift(const std::string& gift);
    mVector<Ref<Npc>> speakers(bool isHelp) const;

    // The servers may replace the lists in the middle of a talk, which must still reach its end.
    static inline Ref<Quest> inTalk_;
    bool isHelpTalk_ = false;
    // Which ends of the quest its message named.
    bool hasGiver_ = false, hasReceiver_ = false;
};
