/*
 * Fills the one shared message box and answers the action numbers its buttons send. The start
 * functions all end in showMessage, which refills msgdlg and puts it in currentDialog, so a new
 * message takes the place of the last. Commands built here carry an action number and the canvas
 * as listener, and the number comes back through perform. initGame must have run first, since it
 * makes msgdlg and sets instance.
 */
#include "account/screens/LoginScr.h"
#include "app/GameCanvas.h"
#include "net/Service.h"
#include "platform/Text.h"
#include "ui/Command.h"
#include "ui/dialog/InfoDlg.h"
#include "ui/dialog/InputDlg.h"
#include "ui/dialog/MsgDlg.h"
#include "ui/text/mResources.h"

namespace {

constexpr int kWaitTicks = 500;
constexpr int kInputLimit = 500;
constexpr int kReviveInVillage = 0, kReviveHere = 1, kAcceptDuel = 1;

Ref<Command> canvasCommand(const std::string& caption, int action, const std::any& p = {}) {
    return makeRef<Command>(caption, GameCanvas::instance, action, p);
}

void showMessage(const std::string& info, const Ref<Command>& left, const Ref<Command>& center,
                 const Ref<Command>& right) {
    GameCanvas::msgdlg->setInfo(info, left, center, right);
    GameCanvas::currentDialog = GameCanvas::msgdlg;
}

}  // namespace

void GameCanvas::startOKDlg(const std::string& info) {
    startOK(info, ENDDLG, {});
}

void GameCanvas::startOK(const std::string& info, int actionID, const std::any& p) {
    showMessage(info, nullptr, canvasCommand("OK", actionID, p), nullptr);
}

void GameCanvas::startWaitDlg(const std::string& info) {
    showMessage(info, nullptr, canvasCommand(mResources::CANCEL, ENDDLG), nullptr);
}

void GameCanvas::startWaitDlgWithoutCancel() {
    showMessage(mResources::PLEASEWAIT, nullptr, nullptr, nullptr);
    msgdlg->timeShow = kWaitTicks;
    msgdlg->isWait = true;
}

void GameCanvas::startYesNoDlg(const std::string& info, int iYes, const std::any& pYes, int iNo, const std::any& pNo) {
    // The fire key says yes too, through a command without a caption.
    showMessage(info, canvasCommand("OK", iYes, pYes), canvasCommand("", iYes, pYes), canvasCommand("No", iNo, pNo));
}

void GameCanvas::startYesNoDlg(const std::string& info, const Ref<Command>& cmdYes, const Ref<Command>& cmdNo) {
    showMessage(info, cmdYes, nullptr, cmdNo);
}

void GameCanvas::startCommandDlg(const std::string& info, const Ref<Command>& cmdYes, const Ref<Command>& cmdNo) {
    startYesNoDlg(info, cmdYes, cmdNo);
    // Cleared after the box is filled, as the flag belongs to the shared box and not to this one
    // message.
    msgdlg->isPaintCham = false;
}

void GameCanvas::startDlgTime(const std::string& info, const Ref<Command>& cmdYes, int time) {
    // cmdYes must not be null, and the caption is overwritten in the caller's own object.
    cmdYes->caption = mResources::OK;
    showMessage(info, nullptr, cmdYes, nullptr);
    msgdlg->setTimeLive(time);
}

void GameCanvas::endDlg() {
    // There is one input box for all questions, so whatever limit it was given goes back to 500
    // here.
    inputDlg->tfInput->maxTextLenght = kInputLimit;
    currentDialog = nullptr;
    InfoDlg::hide();
}

void GameCanvas::perform(int idAction, const std::any& p) {
    // Cleared before the action runs, not after: cLogout on the login screen opens a new message
    // in resetToLoginScr, and clearing later would wipe it.
    currentDialog = nullptr;
    switch (idAction) {
        case ENDDLG: endDlg(); break;
        case cLogout:
            LoginScr::isLogout = true;
            Service::gI()->PlayerOut();
            resetToLoginScr(true);
            break;
        case cHoiSinh: Service::gI()->HoiSinh(kReviveHere); break;
        case cVeLang: Service::gI()->HoiSinh(kReviveInVillage); break;
        case cDongYThachDau:
            // any_cast wants exactly a std::string; a literal stored in the std::any would be a
            // const char* and throw.
            Service::gI()->ThachDau(kAcceptDuel, Text::parseShort(std::any_cast<std::string>(p)).value());
            break;
        default: break;
    }
}
