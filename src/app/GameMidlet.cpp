/*
 * Builds the game canvas, connects the session and the icon requests to their handlers, and shows
 * the splash screen.
 */
#include "app/GameMidlet.h"

#include "account/screens/SplashScr.h"
#include "app/GameCanvas.h"
#include "core/mSystem.h"
#include "graphics/SmallImage.h"
#include "net/Controller.h"
#include "net/Service.h"
#include "net/Session_ME.h"
#include "platform/Settings.h"

GameMidlet::GameMidlet() {
    instance = this;
    IP = Settings::current().gameServer.host;
    PORT = Settings::current().gameServer.port;
    initGame();
}

void GameMidlet::initGame() {
    // Code run by the GameCanvas constructor does not see the new gameCanvas yet, as it is
    // assigned after the constructor returns.
    gameCanvas = makeRef<GameCanvas>();
    initGame2();
}

void GameMidlet::initGame2() {
    Session_ME::gI()->setHandler(Controller::gI());
    SmallImage::requestIcon = [](int id) { Service::gI()->requestIcon(id); };
    SplashScr::loadSplashScr();
    // Takes the place of the splash screen that the GameCanvas constructor set before
    // loadSplashScr ran.
    GameCanvas::currentScreen = makeRef<SplashScr>();
}

void GameMidlet::startApp() {
    if (isStartGame) return;
    initGame();
    isStartGame = true;
}

void GameMidlet::exit() {
    TCanvas::bRun = false;
    mSystem::gcc();
}
