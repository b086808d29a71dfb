// Services of the root, the canvas and Util that the game offers and does not use.

#include <stdexcept>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "core/Math.h"
#include "core/Rms.h"
#include "core/Util.h"
#include "game/GameScr.h"
#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "ui/Command.h"

namespace {

constexpr int kOpenWeb = 8881;
constexpr int kTouchSlack = 10;

}  // namespace

void Main::doClearRMS() {
    // Stored records survive only while the zoom level matches the one they were saved under.
    if (!isPC || Rms::loadRMSInt("lastZoomlevel") == mGraphics::zoomLevel) return;
    Rms::deleteAllRecord();
    // Written after the wipe, so that the new value stays and the next call returns early.
    Rms::saveRMSInt("lastZoomlevel", mGraphics::zoomLevel);
    Rms::saveRMSInt("levelScreenKN", level);
}

void Main::exit() {
    if (isPC) Host::requestQuit();
}

void Main::platformRequest(const std::string& url) {
    Device::openUrl(url);
}

void Main::OpenTextInput() {
    Log::plain("---------OpenTextInput------------");
}

void GameCanvas::openWeb(const std::string& strLeft, const std::string& strRight, const std::string& url,
                         const std::string& str) {
    // The left button carries the address with the kOpenWeb action, and the right one only closes
    // the dialog.
    startYesNoDlg(str, makeRef<Command>(strLeft, instance, kOpenWeb, url),
                  makeRef<Command>(strRight, instance, ENDDLG));
}

void GameCanvas::startOKDlg(const std::string& info, bool /*isError*/) {
    startOKDlg(info);
}

bool GameCanvas::isPointerInGame(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {
    throw std::logic_error("GameCanvas::isPointerInGame is not implemented");
}

void GameCanvas::fillRect(mGraphics& graphics, int color, int x, int y, int width, int height, int detalY) {
    // A detalY of 0 means no lift. Otherwise the mask keeps the shift within 0 to 31, as a wider
    // shift of an int is undefined. With cmy 100 and detalY 2 the lift is 25: the top rises by 25
    // and the height grows by 25, so the bottom edge stays put.
    const int lift = detalY == 0 ? 0 : GameScr::cmy >> (detalY & 31);
    graphics.setColor(color);
    graphics.fillRect(x, y - lift, width, height + lift);
}

bool GameCanvas::TouchX() {
    // The slack is inclusive: a move of 10 still counts as a touch in place, 11 does not.
    return Math::abs(px - pxLast) <= kTouchSlack;
}

bool GameCanvas::TouchY() {
    return Math::abs(py - pyLast) <= kTouchSlack;
}

int GameCanvas::getX(int start, int width) {
    // The index of the cell under the pointer: start 10, width 20 and px 55 give 2. A zero width
    // gives 0 and avoids the division.
    return width == 0 ? 0 : (px - start) / width;
}

int GameCanvas::getY(int start, int width) {
    // Here width is the cell's extent along y.
    return width == 0 ? 0 : (py - start) / width;
}

void Util::onLoading() {
    GameCanvas::startWaitDlg("Đang tải dữ liệu");
}

void Util::onLoadMapComplete() {
    GameCanvas::endDlg();
}
