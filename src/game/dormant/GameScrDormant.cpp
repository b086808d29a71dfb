/*
 * Empties the world's lists, shows and hides small boxes, and runs two forms of two input lines
 * each. The report form has two steps: doShowErrorInput() shows the first, kActionReportNext
 * stores its answers and shows the second, and kActionReportDone stores those and closes the
 * dialog. Both forms share GameCanvas::input2Dlg, so the answers of one step must be read before
 * the next step is shown.
 */
#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "ui/Command.h"
#include "ui/dialog/InfoDlg.h"
#include "ui/dialog/Input2Dlg.h"
#include "ui/text/mResources.h"
#include "windows/chat/TabChat.h"
#include "world/effect/Effect2.h"
#include "world/map/TileMap.h"

namespace {

constexpr int kPrivatePassLength = 6, kReportLength = 500;

Ref<Command> closing(const std::string& caption) {
    return makeRef<Command>(caption, GameCanvas::instance, GameCanvas::ENDDLG);
}

// Both lines get the same input type and the same length limit. The callers set the titles before
// they come here.
void askTwoLines(const std::string& prompt, const Ref<Command>& accept, int inputType, int length) {
    const Ref<Input2Dlg> form = GameCanvas::input2Dlg;
    form->show(prompt, closing(mResources::CLOSE), accept, inputType, inputType);
    form->tfInput->setMaxTextLenght(length);
    form->tfInput2->setMaxTextLenght(length);
}

void askForPrivatePasswords() {
    GameCanvas::input2Dlg->setTitle(mResources::OLD_PASS, mResources::NEW_PASS);
    // Accept carries the same closing command as Close, so the typed passwords are dropped unread.
    askTwoLines(mResources::CHANGE_PRIVATE_PASS, closing(mResources::ACCEPT), TField::INPUT_TYPE_NUMERIC,
                kPrivatePassLength);
}

void askReportStep(const std::string& prompt, const std::string& label, const std::string& label2, int action) {
    GameCanvas::input2Dlg->setTitle(label, label2);
    askTwoLines(prompt, makeRef<Command>(mResources::ACCEPT, action), TField::INPUT_TYPE_ANY, kReportLength);
}

// Appends, so the order of the steps is the order of the list: after both it holds four strings,
// two from the first step and then two from the second.
void takeAnswers(Array<std::string>& answers) {
    answers.push_back(GameCanvas::input2Dlg->tfInput->getText());
    answers.push_back(GameCanvas::input2Dlg->tfInput2->getText());
}

}  // namespace

void GameScr::resetAllvector() {
    vCharInMap.removeAllElements();
    vMob.removeAllElements();
    vNpc.removeAllElements();
    vItemMap.removeAllElements();
    vNhatItemMap.removeAllElements();
    veffClient.removeAllElements();
    listInfoServer.removeAllElements();
    // These two lists belong to Effect2 and not to the screen, so they have to be emptied by name.
    Effect2::vEffect2.removeAllElements();
    Effect2::vEffect2Outside.removeAllElements();
}

void GameScr::openUIChatTab() {
    TabChat::gI()->switchToMe();
    setPopupSize(175, 200);
}

// Opens nothing: it takes down the wait box that kActionChangeZone puts up.
void GameScr::openUIZone() {
    InfoDlg::hide();
}

void GameScr::showAlert(const std::string& text) {
    InfoDlg::hide();
    GameCanvas::startOKDlg(text);
}

void GameScr::showChatPopup(const std::string& contendChat, int iYes, const std::any& pYes, int iNo,
                            const std::any& pNo) {
    // An action of zero or less makes a button that just closes the box. With iYes 5 and iNo 0,
    // the first button sends action 5 and pYes to this screen, and the second only closes.
    const auto answer = [](const char* caption, int action, const std::any& p) {
        return action > 0 ? makeRef<Command>(caption, gI(), action, p) : closing(caption);
    };
    GameCanvas::startCommandDlg(contendChat, answer("Giao Tiếp", iYes, pYes), answer("Hủy", iNo, pNo));
}

void GameScr::doShowErrorInput() {
    // A report given up after its first step has left two lines behind, which must not lead the
    // new one.
    errorReport.clear();
    askReportStep(mResources::INPUT_CARDTYPE_MONEY, mResources::CARD_TYPE, mResources::CARD_MONEY, kActionReportNext);
}

// The servers have no request for a new private password or for a report, so neither form sends anything.
void GameScr::performDormantAction(int idAction, const std::any& p) {
    switch (idAction) {
        case kActionShowBag: isBag = true; break;
        case kActionChangeZone:
            // The pointer form of any_cast gives null for a payload of another type instead of
            // throwing. Choosing the zone one is already in shows no wait box.
            if (const int* zone = std::any_cast<int>(&p); zone && *zone != TileMap::zoneID) InfoDlg::showWait();
            break;
        case kActionChangePrivatePass: askForPrivatePasswords(); break;
        case kActionReportNext:
            takeAnswers(errorReport);
            askReportStep(mResources::INPUT_CARDSERI_TIME, mResources::CARD_SERI, mResources::CARD_TIME,
                          kActionReportDone);
            break;
        case kActionReportDone:
            takeAnswers(errorReport);
            GameCanvas::endDlg();
            break;
        default: break;
    }
}
