/*
 * Builds quests from three kinds of message and runs their talk one line at a time. A talk starts
 * at step 0; nextStep shows a line with a command that points back to the quest, and perform
 * either asks for the next line or sends the accept or hand-in to the server. Which end of the
 * talk applies depends on nhantra and on whether it is a help talk.
 */
#include "world/quest/Quest.h"

#include <utility>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "graphics/mFont.h"
#include "net/Service.h"
#include "platform/Text.h"
#include "ui/menu/Menu.h"
#include "windows/chat/ChatPopup.h"
#include "world/npc/Npc.h"

namespace {

constexpr int kTextWidth = 130;
constexpr int kBubbleTicks = 200;
constexpr char kPlayerLineMark = '0';

enum Action { kNextLine = 1, kAccept, kHandIn };

Array<std::string> wrap(const std::string& text) {
    return mFont::tahoma_7_white->splitFontArray(text, kTextWidth);
}

Array<std::string> talkLines(const std::string& talk) {
    return mFont::split(talk, ">");
}

}  // namespace

Quest::Quest(int ID, bool isMain, std::string name, std::string strDetailHelp, std::string nhacnv)
    : ID(ID),
      isMain(isMain),
      name(std::move(name)),
      strDetailHelp(std::move(strDetailHelp)),
      strNhacNv(std::move(nhacnv)) {}

// Such a quest knows its giver but no receiver, so only the giver can speak for it.
Quest::Quest(int ID, bool isMain, const std::string& name, int idNpcFrom, const std::string& strDetailTalk,
             std::int8_t typeQuest, const std::string& strDetailHelp, const std::string& strGift,
             const std::string& nhacnv)
    : Quest(ID, isMain, name, strDetailHelp, nhacnv) {
    this->strDetailTalk = strDetailTalk;
    this->typeQuest = typeQuest;
    idNPC_From = idNPCChat = idNpcFrom;
    hasGiver_ = true;
    // Hearing the talk is all that such a quest asks for.
    nhantra = typeQuest == Q_TALK ? TRA : NHAN;
    strPaintDetailHelp = wrap(strDetailHelp);
    mstrTalk = talkLines(strDetailTalk);
    setGift(strGift);
}

Quest::Quest(int ID, bool isMain, const std::string& name, int idNpcTo, const std::string& strDetailTalk,
             const std::string& strDetailHelp, const std::string& nhacnv)
    : Quest(ID, isMain, name, strDetailHelp, nhacnv) {
    this->strDetailTalk = strDetailTalk;
    idNPC_To = idNPCChat = idNpcTo;
    hasReceiver_ = true;
    nhantra = TRA;
    strPaintDetailHelp = wrap(strDetailHelp);
    mstrTalk = talkLines(strDetailTalk);
}

// nhantra keeps its default NHAN and only the receiver is known. The talk is cut from the help
// text, so show_Info_Quest_Doing finds a speaker, while beginQuest would match nobody.
Quest::Quest(int ID, bool isMain, const std::string& name, const std::string& strDetailHelp, std::int8_t typeQuest,
             const std::string& strShortDetail, int idNpcTo, Array<std::int16_t> mid, Array<std::int16_t> mtotal,
             Array<std::int16_t> mget, int /*typeItem_Monster*/, const std::string& strGift, const std::string& nhacnv)
    : Quest(ID, isMain, name, strDetailHelp, nhacnv) {
    this->strShortDetail = strShortDetail;
    this->typeQuest = typeQuest;
    idNPC_To = idNPCChat = idNpcTo;
    hasReceiver_ = true;
    // Crossed over: this is how the quest window expects them.
    strPaintShortDetail = wrap(strDetailHelp);
    strPaintDetailHelp = wrap(strShortDetail);
    mIdQuest = std::move(mid);
    mtotalQuest = std::move(mtotal);
    mQuestGot = std::move(mget);
    mstrTalk = talkLines(strDetailHelp);
    setGift(strGift);
}

// Reads the amounts in the order xu, xukhoa, luong and stops at the first part that is not a
// number. "100/20/5" fills all three; "100/x/5" sets xu to 100 and leaves the other two as they
// were.
void Quest::setGift(const std::string& gift) {
    strGift = gift;
    const Array<std::string> numbers = mFont::split(gift, "/");
    int index = 0;
    for (int* reward : {&xu, &xukhoa, &luong}) {
        const auto amount = Text::parseInt(numbers.valueOr(index++));
        if (!amount) return;
        *reward = *amount;
    }
}

void Quest::beginQuest() {
    step = 0;
    nextStep(false);
}

void Quest::show_Info_Quest_Doing() {
    step = 0;
    nextStep(true);
}

Ref<Command> Quest::setCmd(bool isHelp) {
    // step is still the line about to be shown. With three lines, steps 0 and 1 get the command
    // for the next line and step 2 gets the closing one.
    if (step < mstrTalk.size() - 1) {
        // Opens nothing, but closes the wait box.
        GameCanvas::menu->startAt({});
        return makeRef<Command>("", this, kNextLine);
    }
    if (isHelp) return nullptr;
    return makeRef<Command>("", this, nhantra == TRA ? kHandIn : kAccept);
}

// Receiving is talked over with the giver, help with the receiver, and handing in with either.
mVector<Ref<Npc>> Quest::speakers(bool isHelp) const {
    const bool withGiver = hasGiver_ && (nhantra == TRA || !isHelp);
    const bool withReceiver = hasReceiver_ && (nhantra == TRA || isHelp);
    mVector<Ref<Npc>> found = GameScr::vNpc;
    found.removeIf([&](const Ref<Npc>& npc) {
        return !(withGiver && isGivenBy(npc->npcId)) && !(withReceiver && isHandedInTo(npc->npcId));
    });
    return found;
}

void Quest::nextStep(bool isHelp) {
    // Ends the talk once step has passed the last line, and covers a quest with no lines at all.
    if (!mstrTalk.has(step)) return;
    inTalk_ = this;
    isHelpTalk_ = isHelp;
    mVector<Ref<Command>> buttons;
    // This has to come before the menus below, since setCmd may open an empty one, and before step
    // moves on, since it judges by the present line.
    if (const Ref<Command> command = setCmd(isHelp)) buttons.addElement(command);

    const std::string line = mstrTalk[step];
    const mVector<Ref<Npc>> npcs = speakers(isHelp);
    // A line with the mark appears as a popup over the speakers, with the buttons in a plain menu.
    // When accepting, "0Hello" is shown as "Hello".
    if (Text::trim(line).starts_with(kPlayerLineMark)) {
        for (const Ref<Npc>& npc : npcs) ChatPopup::addChatPopup(isHelp ? line : line.substr(1), kBubbleTicks, npc);
        GameCanvas::menu->startAt(buttons);
    } else {
        // Without a speaker there is no last element to take. step stays put, so a later call
        // tries the same line again.
        if (npcs.empty()) return;
        GameCanvas::menu->startAtNPC(buttons, npcs.lastElement(), line);
    }
    ++step;
}

void Quest::perform(int idAction, const std::any& /*p*/) {
    if (idAction == kNextLine) {
        // The command does not say which kind of talk it belongs to, so the kind stored by
        // nextStep is used.
        nextStep(isHelpTalk_);
    } else if (idAction == kAccept || idAction == kHandIn) {
        Service::gI()->Quest(idAction == kAccept ? NHAN : TRA, ID, isMain ? 0 : 1);
    }
}
