/*
 * Builds the canvas and what it needs before the first tick. The constructor prepares the fonts,
 * runs initGameCanvas for the texts, images and screens that follow the language, then initGame
 * for the parts made once, and last sets the first screens. A later run of initGameCanvas replaces
 * the login screen and the input dialogs with new objects. On its first run instance, menu and
 * msgdlg are still null, because initGame sets them afterwards.
 */
#include "account/screens/CreatCharScr.h"
#include "account/screens/LanguageScr.h"
#include "account/screens/LoginScr.h"
#include "account/screens/SplashScr.h"
#include "app/GameCanvas.h"
#include "core/CRes.h"
#include "core/mSystem.h"
#include "game/GameScr.h"
#include "graphics/SmallImage.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "platform/Settings.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "ui/dialog/Input2Dlg.h"
#include "ui/dialog/InputDlg.h"
#include "ui/dialog/MsgDlg.h"
#include "ui/input/TField.h"
#include "ui/menu/Menu.h"
#include "ui/text/TextLanguage.h"
#include "ui/text/mResources.h"
#include "windows/character/TabInfoChar.h"
#include "windows/character/TabScreenNew.h"

namespace {

// A screen this low has no room for the full tab strip.
constexpr int kLowScreenHeight = 160, kLowScreenTab = 15;

void chooseLanguage() {
    const bool vietnamese = Settings::current().vietnamese;
    if (!vietnamese) TextLanguage::loadLangugaeByEnglish();
    mResources::languageID = vietnamese ? mResources::Lang_VI : mResources::Lang_EN;
}

}  // namespace

GameCanvas::GameCanvas() {
    mFont::loadBegin();
    initGameCanvas();
    initGame();
    currentScreen = makeRef<SplashScr>();
    languageScr = makeRef<LanguageScr>();
    AllInfo = makeRef<TabScreenNew>();
}

void GameCanvas::initGameCanvas() {
    // Comes first so that languageID is set by the time loadLanguage runs and the screens are
    // built.
    chooseLanguage();
    CRes::loadbegin();
    SmallImage::loadBigImage();
    MsgDlg::loadbegin();
    mResources::loadLanguage();
    GameScr::loadImages();
    loadImageInterface::loadImage();

    loginScrr = makeRef<LoginScr>();
    inputDlg = makeRef<InputDlg>();
    input2Dlg = makeRef<Input2Dlg>();
    languageScr = makeRef<LanguageScr>();
    TField::setVendorTypeMode(TField::NOKIA);
    tScreen::ITEM_HEIGHT = 15;
}

void GameCanvas::initGame() {
    menu = makeRef<Menu>();
    isTouch = hasPointerEvents();
    // With w at 400 this test and the next both hold, so the large layout is on and the small one
    // off.
    isTouchControl = w >= 240;
    isTouchControlLargeScreen = w >= 320;
    isTouchControlSmallScreen = !isTouchControlLargeScreen;
    msgdlg = makeRef<MsgDlg>();
    if (h <= kLowScreenHeight) Paint::hTab = kLowScreenTab;
    // Set before loadBegin and cmdError, so that commands made from here on can name the canvas as
    // their listener.
    instance = this;
    mSystem::gcc();
    paintz = makeRef<Paint>();
    loadBegin();
    cmdError = makeRef<Command>("", kErrorAction);
}

void GameCanvas::loadBegin() {
    paintt = makeRef<Paint>();
    loadDust();
    TabInfoChar::loadbegin();
    GameScr::loadBegin();
    loadImages();
    TField::loadBegin();
}

void GameCanvas::loadImages() {
    CreatCharScr::loadImage();
    // Slot 0 gives the corner size, 1 the line and 2 the center. The sizes are read once, so a
    // picture put into imgBorder later does not change them.
    borderConnerW = mGraphics::getImageWidth(imgBorder[0]);
    borderConnerH = mGraphics::getImageHeight(imgBorder[0]);
    borderLineW = mGraphics::getImageWidth(imgBorder[1]);
    borderLineH = mGraphics::getImageHeight(imgBorder[1]);
    borderCenterW = mGraphics::getImageWidth(imgBorder[2]);
    borderCenterH = mGraphics::getImageHeight(imgBorder[2]);
    SplashScr::imgLogo = loadImage("/logo.png");
}
