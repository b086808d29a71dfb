/*
 * Carries out the login screen's account actions and keeps its records. loadRecords() restores
 * settings and fields when the screen is built, and perform() sends each command to its action.
 * Login takes the field texts in folded form, stores them and passes them to the connection
 * handler. Registration runs in two steps: doRegister() checks the fields and asks, and the
 * accepting button comes back through perform() to the overload that sends the request.
 */
#include <algorithm>

#include "account/RoomConnectionHandler.h"
#include "account/screens/LoginScr.h"
#include "app/GameCanvas.h"
#include "app/GameMidlet.h"
#include "core/Music.h"
#include "core/Rms.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "ui/dialog/MsgDlg.h"
#include "ui/input/TField.h"
#include "ui/menu/Menu.h"
#include "ui/text/mResources.h"
#include "windows/screens/SettingScreen.h"

namespace {

constexpr const char *kAccountRecord = "acc", *kPasswordRecord = "pass", *kRememberRecord = "check";
constexpr int kRemember = 1, kForget = 2;
constexpr int kMinAccountLength = 8;

// A missing or short record is replaced by the defaults, and gives nothing.
std::optional<Bytes> loadSettings() {
    std::optional<Bytes> settings = Rms::loadRMS(Rms::rms_Auto);
    // Callers read the settings by position, so a record shorter than the defaults is not passed
    // on.
    if (settings && settings->size() >= SettingScreen::defautAuto.size()) return settings;
    guarded("saving the settings", [] { Rms::saveRMS(Rms::rms_Auto, SettingScreen::defautAuto); });
    // The defaults just saved are not returned, so the callers leave their current flags unchanged
    // this time.
    return std::nullopt;
}

void applyAutomaticPlay(const Bytes& settings) {
    // Only the value 1 switches a setting on; any other byte switches it off.
    GameScr::isAutoDanh = settings[SettingScreen::AUTO_DANH] == 1;
    GameScr::isAutoNhatItem = settings[SettingScreen::AUTO_NHAT] == 1;
}

// Removes outer spaces and case differences: " Hero01 " becomes "hero01".
std::string fold(const std::string& text) {
    return Text::trim(Text::toLower(text));
}

// Null when there is nothing to object to.
const std::string* objectionTo(const std::string& user, const std::string& pass) {
    // Decoded so that the length test counts letters and not bytes; an accented letter takes
    // several bytes in UTF-8 but counts once.
    const std::u32string letters = Text::decode(user);
    // The first objection wins. An empty name has to be caught here, because all_of is true for an
    // empty range.
    if (user.empty()) return &mResources::NOT_INPUT_USERNAME;
    if (!std::all_of(letters.begin(), letters.end(), TField::setNormal)) return &mResources::NOT_SPEC_CHARACTER;
    if (pass.empty()) return &mResources::NOT_INPUT_PASS1;
    if (letters.size() < kMinAccountLength) return &mResources::USERNAME_LENGHT;
    return nullptr;
}

}  // namespace

void LoginScr::loadRecords() {
    if (const auto settings = loadSettings()) {
        Music::isplayMusic = settings->at(SettingScreen::MUSIC) == 1;
        Music::isplaySound = settings->at(SettingScreen::SOUND) == 1;
        GuiMain::isAnalog = settings->at(SettingScreen::TYPE_MOVE) == 1;
        applyAutomaticPlay(*settings);
    }
    // Only a stored 2 clears the toggle; any other value, including one never written by
    // savePass(), leaves it set.
    isCheck = Rms::loadRMSInt(kRememberRecord) != kForget;
    tfUser->setText(Rms::loadRMSString(kAccountRecord).value_or(""));
    tfPass->setText(Rms::loadRMSString(kPasswordRecord).value_or(""));
}

// Writes the three records that loadRecords() reads when the next login screen is built.
void LoginScr::savePass(const std::string& user, const std::string& pass) {
    Rms::saveRMSInt(kRememberRecord, kRemember);
    Rms::saveRMSString(kAccountRecord, user);
    Rms::saveRMSString(kPasswordRecord, pass);
}

void LoginScr::perform(int idAction, const std::any& /*p*/) {
    switch (idAction) {
        case kLogin: GameCanvas::menu->showMenu = false; return doLogin();
        case kToggleRemember: isCheck = !isCheck; return;
        case kAskToRegister: return doRegister();
        case kLoginSocial: return RoomConnectionHandler::SendLoginSocial("", "");
        case kLoginGuest:
            // Without a connection this press just starts one and sends no guest login itself.
            if (!RoomConnectionHandler::isConnected) return RoomConnectionHandler::connect();
            return RoomConnectionHandler::SendLoginGuest();
        case kRegister: return doRegister(tfUser->getText());
        case kExit: return GameMidlet::exit();
        case kStay: return GameCanvas::endDlg();
        default: return;
    }
}

void LoginScr::doLogin() {
    const std::string user = fold(tfUser->getText()), pass = fold(tfPass->getText());
    // An empty name ends the login without a message, while an empty password moves the focus to
    // its field.
    if (user.empty()) return;
    if (pass.empty()) return setFocus(kPasswordField);

    GameCanvas::startWaitDlg("Đang đăng nhập");
    // Stored before the request goes out, so the records do not depend on the server's answer.
    savePass(user, pass);
    if (const auto settings = loadSettings()) applyAutomaticPlay(*settings);
    RoomConnectionHandler::LoginWithEmail(user, pass);
    isLoggingIn = true;
    focus = kAccountField;
}

void LoginScr::doRegister() {
    const std::string user = tfUser->getText(), pass = tfPass->getText();
    if (const std::string* objection = objectionTo(user, pass)) return GameCanvas::startOKDlg(*objection);

    // One star for each letter: a password of five letters is shown as five stars.
    const std::string mask(Text::length(pass), '*');
    ask(mResources::REGISTER_TEXT[0] + " " + user + " với mật khẩu " + mask + " " + mResources::REGISTER_TEXT[1],
        makeRef<Command>(mResources::ACCEPT, this, kRegister),
        makeRef<Command>(mResources::NO, GameCanvas::instance, GameCanvas::ENDDLG));
}

void LoginScr::doRegister(const std::string& user) {
    GameCanvas::startWaitDlg(mResources::CONNECTING);
    GameCanvas::connect();
    GameCanvas::startWaitDlg(mResources::REGISTERING);
    // The name comes from the caller, but the password is read from the field at this moment.
    RoomConnectionHandler::RegisterAccount(user, tfPass->getText());
}

void LoginScr::ask(const std::string& question, const Ref<Command>& yes, const Ref<Command>& no) {
    // The shared message dialog is filled before it becomes the current one; the null leaves its
    // middle command empty.
    GameCanvas::msgdlg->setInfo(question, yes, nullptr, no);
    GameCanvas::currentDialog = GameCanvas::msgdlg;
}
