#include "net/incoming/Dialogs.h"

#include "app/GameCanvas.h"
#include "net/Controller.h"
#include "net/Message.h"
#include "net/incoming/Incoming.h"
#include "ui/Command.h"
#include "ui/text/mResources.h"

namespace {

enum Kind { kMessage = 0, kQuestion = 1, kTimedMessage = 2, kNotice = 3, kOtherNotice = 4 };

Ref<Command> closingCommand(const std::string& caption) {
    return makeRef<Command>(caption, GameCanvas::instance, GameCanvas::ENDDLG);
}

}  // namespace

void Incoming::askPlayer(const std::string& question, const Ref<Command>& accept) {
    GameCanvas::startYesNoDlg(question, accept, closingCommand(mResources::CANCEL));
}

void Incoming::onDialog(Message& msg) {
    myReader& in = msg.reader();
    const int kind = in.readByte();
    if (kind < kMessage || kind > kOtherNotice) return;

    const std::string text = in.readUTF();
    switch (kind) {
        case kMessage: GameCanvas::startOKDlg(text); break;
        // No request could carry the answer. The canvas closes it: the question may come before there is a game,
        // and the game screen, asked for, would be made there and send its requests.
        case kQuestion: GameCanvas::startYesNoDlg(text, closingCommand("Yes"), closingCommand("No")); break;
        case kTimedMessage: GameCanvas::startDlgTime(text, closingCommand("Yes"), in.readInt()); break;
        default: GameCanvas::StartDglThongBao(text); break;
    }
}

void Controller::ThachDau(Message& msg) {
    myReader& in = msg.reader();
    in.readByte();
    const std::string challengerId = std::to_string(in.readShort());
    const auto accept = makeRef<Command>("Đồng ý", GameCanvas::instance, GameCanvas::cDongYThachDau, challengerId);
    GameCanvas::startYesNoDlg(in.readUTF(), accept, closingCommand("Không"));
}
