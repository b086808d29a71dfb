/*
 * Offers two language buttons and applies the one tapped. A tap goes from updateKey() through the
 * button's command to perform(), which stores the language, reloads the texts and opens the login
 * screen. The buttons are shared by all instances and report to the one constructed last.
 */
#include "account/screens/LanguageScr.h"

#include "account/screens/LoginScr.h"
#include "account/screens/Stage.h"
#include "app/GameCanvas.h"
#include "core/Rms.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "ui/text/mResources.h"

namespace {

constexpr int kChooseEnglish = 1, kChooseVietnamese = 2;
constexpr int kWidth = 170, kHeight = 110;
constexpr int kLeft = GameCanvas::hw - kWidth / 2, kTop = GameCanvas::hh - kHeight / 2;

void placeButton(Command& button, int y) {
    const Ref<mBitmap>& picture = loadImageInterface::img_use;
    button.setPos(GameCanvas::hw - mGraphics::getImageWidth(picture) / 2, y, picture,
                  loadImageInterface::img_use_focus);
}

}  // namespace

LanguageScr::LanguageScr() {
    cmdEng = makeRef<Command>("English", this, kChooseEnglish);
    cmdVn = makeRef<Command>("Tiếng Việt", this, kChooseVietnamese);
}

// The buttons are placed here and not in the constructor, as their x depends on the width of the
// button picture.
void LanguageScr::switchToMe() {
    placeButton(*cmdEng, kTop + 35);
    placeButton(*cmdVn, kTop + 70);
    GameCanvas::loadBG(Stage::kLoginBackground);
    tScreen::switchToMe();
}

void LanguageScr::updateKey() {
    for (const Ref<Command>& button : {cmdEng, cmdVn}) {
        if (!getCmdPointerLast(button)) continue;
        // The tap is used up before the action, because the action changes the screen.
        consumeTap();
        button->performAction();
    }
}

void LanguageScr::paint(mGraphics& g) {
    GameCanvas::PaintBGGameScr(g);
    GameCanvas::resetTrans(g);
    Paint::SubFrame(kLeft, kTop, kWidth, kHeight, g);
    mFont::tahoma_7b_white->drawString(g, mResources::LANGUAGE, GameCanvas::hw, kTop + 12, mFont::CENTER);
    cmdEng->paint(g);
    cmdVn->paint(g);
}

void LanguageScr::perform(int idAction, const std::any& /*p*/) {
    // Without this test, any other id would be taken as Vietnamese below.
    if (idAction != kChooseEnglish && idAction != kChooseVietnamese) return;
    mResources::languageID = idAction == kChooseEnglish ? mResources::Lang_EN : mResources::Lang_VI;
    Rms::saveRMSInt("indLanguage", mResources::languageID);
    // Needs languageID to be set already. The canvas is then initialised again before its login
    // screen is fetched and shown.
    mResources::loadLanguage();
    GameCanvas::initGameCanvas();
    GameCanvas::loginScrr->switchToMe();
}
