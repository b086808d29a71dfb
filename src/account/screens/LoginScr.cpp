/*
 * Runs the login form: two text fields, a remember toggle and the buttons around them. The
 * constructor builds the fields first, then fills them from the records and places the buttons by
 * the password field. Each update() reports a failed connection, scrolls the background and picks
 * the soft keys for the current focus, while updateKey() turns keys and taps into focus changes or
 * commands. The account logic behind the commands is reached through perform() and doLogin().
 */
#include "account/screens/LoginScr.h"

#include <algorithm>

#include "account/screens/Stage.h"
#include "app/GameCanvas.h"
#include "app/GameMidlet.h"
#include "core/Music.h"
#include "core/Rms.h"
#include "core/mSystem.h"
#include "game/GameScr.h"
#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "net/Session_ME.h"
#include "ui/Paint.h"
#include "ui/input/TField.h"
#include "ui/menu/Menu.h"
#include "ui/text/mResources.h"
#include "world/character/Char.h"
#include "world/map/TileMap.h"

namespace {

// The form hangs on this line: the account field is 20 pixels below it and the password field 60.
constexpr int kTop = GameCanvas::hh - 40;
constexpr int kFieldX = GameCanvas::hw - 75;
// The fields are 50 pixels wider than their width basis.
constexpr int kWidthBasis = std::clamp(GameCanvas::w - 30, 70, 99), kFieldExtraWidth = 50;
constexpr int kSkyColor = 0x3AADFE;
constexpr float kMusicVolume = 5;

void pickBackground() {
    // The remainder is 0 to 8, and 5 and 6 are turned into 4. Background 4 thus stands for three
    // of the nine values, and 5 and 6 never occur.
    const int variant = static_cast<int>(mSystem::currentTimeMillis() % 9);
    TileMap::bgID = static_cast<std::int8_t>(variant == 5 || variant == 6 ? 4 : variant);
    GameScr::loadCamera(true, Char::myChar()->cx, Char::myChar()->cy);
    // Set after loadCamera(), so that the scroll starts here wherever the camera was placed.
    GameScr::cmx = Stage::kScrollStart;
}

Ref<TField> makeField(int y, int inputType) {
    auto field = makeRef<TField>();
    field->x = kFieldX;
    field->y = y;
    field->height = tScreen::ITEM_HEIGHT + 2;
    field->setIputType(inputType);
    return field;
}

void readDataFiles() {
    GameScr::readArrow();
    GameScr::readEfect();
    SmallImage::readImage();
    GameScr::readPart();
    GameScr::readSkill();
}

void loadTouchKeySetting() {
    constexpr const char* kRecord = "isSoftKey";
    constexpr int kOn = 1, kOff = 2;
    // A value below 1 is stored as 1 and turns the touch keys on, 1 turns them on, and 2 turns
    // them off. A value above 2 leaves the flag as it was.
    const int stored = Rms::loadRMSInt(kRecord);
    if (stored < kOn) Rms::saveRMSInt(kRecord, kOn);
    if (stored <= kOff) GameScr::isTouchKey = stored != kOff;
}

bool isTapped(const TField& field) {
    return GameCanvas::isPointerHoldIn(field.x, field.y, field.width, field.height);
}

}  // namespace

// A screen made here registers itself in gII at the end of its constructor, so the next call
// returns the same one.
Ref<LoginScr> LoginScr::gI() {
    return gII ? gII : makeRef<LoginScr>();
}

LoginScr::LoginScr()
    : tfUser(makeField(kTop + 20, TField::INPUT_ALPHA_NUMBER_ONLY)),
      tfPass(makeField(kTop + 60, TField::INPUT_TYPE_PASSWORD)),
      wC(kWidthBasis) {
    // The basis is held between 70 and 99, so the fields are 120 to 149 pixels wide. On a screen
    // 320 wide, 290 is cut to 99 and gives 149.
    tfUser->width = tfPass->width = wC + kFieldExtraWidth;
    imgTitle = GameCanvas::loadImage("/screen/title.png");
    pickBackground();
    // Needs the fields, as it writes the stored account and password into them. createCommands()
    // needs them too, for their positions and the clear command.
    loadRecords();
    createCommands();
    gII = this;
}

void LoginScr::createCommands() {
    using Skin = loadImageInterface;
    const int x = tfPass->x, y = tfPass->y + 30;
    cmdLogin = makeRef<Command>(mResources::LOGIN1, this, kLogin);
    cmdLogin->setPos(x + 78, y, Skin::btnLogin0, Skin::btnLogin1);
    cmdCheck = makeRef<Command>(mResources::REMEMBER, this, kToggleRemember);
    cmdRes = makeRef<Command>(mResources::REGISTER, this, kAskToRegister);
    cmdRes->setPos(x + 36, y, Skin::btnLogin0, Skin::btnLogin1);
    cmdLoginSocial = makeRef<Command>("", this, kLoginSocial);
    cmdLoginSocial->setPos(x - 2, y, Skin::imgIconSocial0, Skin::imgIconSocial1);
    cmdLoginGuest = makeRef<Command>("", this, kLoginGuest);
    cmdLoginGuest->setPos(x + 120, y, Skin::imgIconGuest0, Skin::imgIconGuest1);

    left = cmdRes;
    // Holds just without touch: updateSoftKeys() puts the login command here on touch devices, so
    // it must run after this line.
    right = tfUser->cmdClear;
    updateSoftKeys();
}

void LoginScr::switchToMe() {
    GameScr::gH = GameCanvas::h;
    GameCanvas::loadBG(Stage::kLoginBackground);
    tScreen::switchToMe();
    // The data files are read once; later visits find the arrows filled and skip the reading.
    if (GameScr::arrs.empty()) readDataFiles();
    GameCanvas::gameScr = nullptr;
    // Replaces an existing menu with a fresh one, but does not create the first.
    if (GameCanvas::menu) GameCanvas::menu = makeRef<Menu>();
    loadTouchKeySetting();
    Music::init();
    Music::play(Music::MLogin, kMusicVolume);
    isLogout = false;
}

void LoginScr::update() {
    reportGameServerFailure();
    // The background counts as lacking when both the cloud and the first layer are null. Loading
    // is then tried again on every second tick.
    const bool lacksBackground = !GameCanvas::imgCloud && !GameCanvas::imgBG.valueOr(0);
    if (lacksBackground && GameCanvas::gameTick % 2 == 0) GameCanvas::loadBG(Stage::kLoginBackground);
    Stage::scrollBackground();
    tfUser->update();
    tfPass->update();
    updateSoftKeys();
}

void LoginScr::reportGameServerFailure() {
    if (!connectCallBack || isConnect) return;
    GameCanvas::startOKDlg(isCloseConnect ? "Mất kết nối với máy chủ. Vui lòng thử lại !"
                                          : mResources::SERVER_MAINTENANCE);
    // Clearing the flags makes the dialog appear once for each failure and not on every tick.
    connectCallBack = isCloseConnect = false;
}

void LoginScr::updateSoftKeys() {
    // With touch the login command is the right key and the centre is empty. Without it, the
    // centre key follows the focus and the right one keeps the clear command of the last field.
    if (GameCanvas::isTouch) {
        center = nullptr;
        right = cmdLogin;
    } else if (focus == kRememberToggle) {
        // The caption names what a press would do, not the present state.
        cmdCheck->caption = isCheck ? mResources::UNCHECK : mResources::REMEMBER;
        center = cmdCheck;
    } else {
        center = cmdLogin;
    }
}

// With the toggle in focus neither field is active, and the key is dropped.
void LoginScr::keyPress(int keyCode) {
    if (tfUser->isFocus) {
        tfUser->keyPressed(keyCode);
    } else if (tfPass->isFocus) {
        tfPass->keyPressed(keyCode);
    }
}

void LoginScr::updateKey() {
    for (const Ref<Command>& button : {cmdLoginSocial, cmdLoginGuest}) {
        if (!getCmdPointerLast(button)) continue;
        button->performAction();
        GameCanvas::clearPointerEvent();
    }
    // As the centre soft key, the login gets the fire key below.
    if (GameCanvas::keyPressed[KeyIndex::kFire] && center != cmdLogin) doLogin();
    updateFocusKeys();
    if (GameCanvas::isKeyPressed(KeyIndex::kBack)) {
        ask(mResources::DOYOUWANTEXIT2, makeRef<Command>(mResources::YES, this, kExit),
            makeRef<Command>(mResources::NO, this, kStay));
    }
    // Focus changes on release, so a finger held down does not flip the toggle on every tick.
    if (GameCanvas::isPointerJustRelease) updateFocusTap();
    tScreen::updateKey();
}

void LoginScr::updateFocusKeys() {
    const bool up = GameCanvas::keyPressed[KeyIndex::kUp], down = GameCanvas::keyPressed[KeyIndex::kDown];
    if (!up && !down) return;
    GameCanvas::clearKeyPressed();
    // Going up adds 2 and not -1, which keeps the remainder from turning negative: from 0 it gives
    // 2 % 3 = 2. Going down from 2 gives 3 % 3 = 0. If both keys are pressed, up wins.
    setFocus((focus + (up ? kFocusCount - 1 : 1)) % kFocusCount);
}

void LoginScr::updateFocusTap() {
    // The fields are tested before the wide toggle area, so where they overlap the tap belongs to
    // the field.
    if (isTapped(*tfUser)) {
        focusField(kAccountField);
    } else if (isTapped(*tfPass)) {
        focusField(kPasswordField);
    } else if (GameCanvas::isPointerHoldIn(tfUser->x - 20, GameCanvas::hh + 40, 200, 50)) {
        focus = kRememberToggle;
        isCheck = !isCheck;
    }
}

void LoginScr::setFocus(int newFocus) {
    focus = newFocus;
    focusField(focus);
    // The toggle has no text to clear, so the right key keeps its former command.
    if (focus != kRememberToggle) right = (focus == kAccountField ? tfUser : tfPass)->cmdClear;
}

// The toggle matches neither comparison, so passing it takes the focus from both fields.
void LoginScr::focusField(int field) {
    tfUser->isFocus = field == kAccountField;
    tfPass->isFocus = field == kPasswordField;
}

void LoginScr::paint(mGraphics& g) {
    g.setColor(kSkyColor);
    g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
    GameCanvas::PaintBGGameScr(g);
    GameCanvas::resetTrans(g);
    // The form is hidden while a dialog is open; the background and the corner text remain.
    if (!GameCanvas::currentDialog) paintForm(g);
    mFont::tahoma_7_grey->drawString(g, isLoggingIn ? Session_ME::strRecvByteCount : GameMidlet::VERSION,
                                     GameCanvas::w - 5, 5, mFont::RIGHT);
    tScreen::paint(g);
}

void LoginScr::paintForm(mGraphics& g) {
    Paint::SubFrame(GameCanvas::hw - 85, kTop - 25, 170, 160, g);
    // The title is centred 6 pixels above the upper edge of the frame, so it overlaps the border.
    g.drawImage(imgTitle, GameCanvas::hw, kTop - 31, StaticObj::VCENTER_HCENTER);
    mFont::tahoma_7_white->drawString(g, "Email or Phone", tfUser->x, tfUser->y - 12, mFont::LEFT);
    mFont::tahoma_7_white->drawString(g, "Password", tfPass->x, tfPass->y - 12, mFont::LEFT);
    tfUser->paint(g);
    tfPass->paint(g);
    GameCanvas::resetTrans(g);
    cmdLoginSocial->paint(g);
    cmdLoginGuest->paint(g);
}
