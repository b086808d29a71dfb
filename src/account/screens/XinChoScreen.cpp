/*
 * Covers a map change with a black screen, the map's name and a spinner for at least four seconds.
 * switchToMe() starts the clock and asks for a cleanup, which the first update() does. Later
 * updates go on trying for a missing tile sheet, until the time is up and a game screen exists for
 * enterMap().
 */
#include "account/screens/XinChoScreen.h"

#include "app/GameCanvas.h"
#include "core/mSystem.h"
#include "game/GameScr.h"
#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "net/Controller.h"
#include "world/character/Char.h"
#include "world/map/TileMap.h"
#include "world/monster/Mob.h"
#include "world/scenery/BgItem.h"

namespace {

constexpr int kMinWait = 4000;
constexpr int kTicksBetweenAttempts = 20;
// For this long after the entry no exit is taken.
constexpr int kExitDelay = 5000;
constexpr int kEntryX = 200, kEntryY = 70;

void aimCameraAt(const Char& character) {
    GameScr::loadCamera(true, character.cx, character.cy);
}

}  // namespace

Ref<XinChoScreen> XinChoScreen::gI() {
    if (!instance) instance = makeRef<XinChoScreen>();
    return instance;
}

void XinChoScreen::switchToMe() {
    timeStartOff = mSystem::currentTimeMillis();
    // Starts full, so the first update tries at once: 21 is over the limit of 20. Later attempts
    // are 21 updates apart.
    timeSleepLoadTile = kTicksBetweenAttempts;
    isRemoveImg = true;
    tScreen::switchToMe();
}

void XinChoScreen::update() {
    if (isRemoveImg) freeOldImages();
    if (!TileMap::imgMaptile) loadTileSheet();
    if (mSystem::currentTimeMillis() - timeStartOff >= kMinWait && GameCanvas::gameScr) enterMap();
}

// The small pictures go on every change. The flag is reset here, so that it spares the others only
// once.
void XinChoScreen::freeOldImages() {
    if (!isChangeKhu) {
        Mob::cleanImg();
        BgItem::cleanImg();
    }
    isChangeKhu = false;
    SmallImage::CleanImg();
    mSystem::my_Gc();
    isRemoveImg = false;
}

void XinChoScreen::loadTileSheet() {
    if (++timeSleepLoadTile <= kTicksBetweenAttempts) return;
    timeSleepLoadTile = 0;
    TileMap::loadimgTile(TileMap::tileID);
}

// Uses gameScr unchecked, as update() calls this only when there is one.
void XinChoScreen::enterMap() {
    const Ref<Char> me = Char::myChar();
    me->timeLastchangeMap = mSystem::currentTimeMillis();
    me->timedelay = kExitDelay;
    GameCanvas::gameScr->switchToMe();
    aimCameraAt(*me);
    GameCanvas::cleanImgBg();
    // Only a local test goes on from here, to set up and place the character itself.
    if (!GameCanvas::isTestLocal) return;

    Controller::TestNewChar(me);
    GameScr::vCharInMap.addElement(me);
    me->moveMainChar(kEntryX, kEntryY);
    // A blow begun on the last map would end up here, and leave him standing in the air.
    me->setSkillPaint(nullptr, 0);
    me->statusMe = Char::A_FALL;
    // Aimed again, because the first call used the position from before the move.
    aimCameraAt(*me);
}

void XinChoScreen::paint(mGraphics& g) {
    constexpr int kMaxDots = 3, kSpinnerFrames = 3, kSpinnerSize = 16;
    g.setColor(0x000000);
    g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
    g.drawImage(loadImageInterface::imgMap, GameCanvas::hw, GameCanvas::hh, StaticObj::VCENTER_HCENTER);

    // The count changes every 10 ticks: tick 25 gives two dots and one space. The spaces keep the
    // text's length constant.
    const int dots = GameCanvas::gameTick / 10 % (kMaxDots + 1);
    mFont::tahoma_7->drawString(g, TileMap::mapName + std::string(dots, '.') + std::string(kMaxDots - dots, ' '),
                                GameCanvas::hw, GameCanvas::hh - 4, mFont::CENTER);

    // The frames lie one below the other: tick 5 gives frame 2, cut out at height 32.
    const int frame = GameCanvas::gameTick / 2 % kSpinnerFrames;
    g.drawRegion(loadImageInterface::imgXinCho, 0, frame * kSpinnerSize, kSpinnerSize, kSpinnerSize,
                 mGraphics::TRANS_NONE, GameCanvas::hw, GameCanvas::h3d4 + 20, StaticObj::VCENTER_HCENTER);
    tScreen::paint(g);
}
