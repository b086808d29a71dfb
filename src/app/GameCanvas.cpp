#include "app/GameCanvas.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "account/screens/LoginScr.h"
#include "app/GameMidlet.h"
#include "app/tScreen.h"
#include "core/HeldFlags.h"
#include "core/Util.h"
#include "core/dormant/SoundMn.h"
#include "core/mSystem.h"
#include "game/GameScr.h"
#include "graphics/mFont.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/InfoDlg.h"
#include "ui/menu/Menu.h"
#include "ui/notice/InfoServer.h"

namespace {

constexpr int kFastPulseMs = 780, kSlowPulseMs = 7800;
constexpr int kTickWrap = 10000;
constexpr int kIdleMs = 20000;
constexpr int kPauseAfterFailureMs = 1000;
constexpr int kNoticeTicks = 80, kNoticeRise = 10;
constexpr int kVeilPercent = 80;

void pulse(bool& flag, std::int64_t& lastTime, int periodMs) {
    const std::int64_t now = mSystem::currentTimeMillis();
    flag = !flag && now - lastTime >= periodMs;
    if (flag) lastTime = now;
}

// Where the screen last saw the pointer.
struct PointerSpot {
    int x = 0, y = 0, xFirst = 0, yFirst = 0, xLast = 0, yLast = 0;

    static PointerSpot now() {
        using C = GameCanvas;
        return {C::px, C::py, C::pxFirst, C::pyFirst, C::pxLast, C::pyLast};
    }
    void apply() const {
        using C = GameCanvas;
        C::px = x;
        C::py = y;
        C::pxFirst = xFirst;
        C::pyFirst = yFirst;
        C::pxLast = xLast;
        C::pyLast = yLast;
    }
};

PointerSpot screenSpot;
// The pointer has moved for someone else since: once it rests, the screen gets its own place back.
bool screenSpotOwed = false;

std::array<bool*, 7> pointerFlags() {
    using C = GameCanvas;
    return {&C::isPointerDown,   &C::isPointerClick, &C::isPointerJustDown, &C::isPointerJustRelease,
            &C::isPointerSelect, &C::isPointerMove,  &C::isPointerEnd};
}

// Keeps a press from what it does not belong to. What lies under a shown box or menu only animates: it sees none of
// the taps and keys, so that the one that closes the layer is used up there, nor where they were, since several
// windows act on the pointer's last place at every tick.
class HeldBackInput {
public:
    enum Kind { kPointer, kPointerAndPlace, kEverything };

    explicit HeldBackInput(Kind kind) : kind_(kind), pointer_(pointerFlags()) {
        if (kind_ == kPointer) return;
        place_ = PointerSpot::now();
        screenSpot.apply();
        screenSpotOwed = true;
        if (kind_ != kEverything) return;
        for (std::size_t i = 0; i < keyFlags().size(); ++i)
            keys_[i] = std::exchange(*keyFlags()[i], Array<bool>(KeyIndex::kCount));
        // Not given back: the letter was typed on the layer.
        GameCanvas::keyAsciiPress = 0;
    }
    ~HeldBackInput() {
        pointer_.give();
        if (kind_ == kPointer) return;
        place_.apply();
        if (kind_ != kEverything) return;
        // A menu leaves the keys pressed while its row slides, to act on them once it rests.
        for (std::size_t i = 0; i < keyFlags().size(); ++i) *keyFlags()[i] = keys_[i];
    }
    HeldBackInput(const HeldBackInput&) = delete;
    HeldBackInput& operator=(const HeldBackInput&) = delete;

private:
    static std::array<Array<bool>*, 3> keyFlags() {
        return {&GameCanvas::keyPressed, &GameCanvas::keyReleased, &GameCanvas::keyHold};
    }

    Kind kind_;
    HeldFlags<7> pointer_;
    PointerSpot place_;
    std::array<Array<bool>, 3> keys_;
};

// A tap that the screen never saw leaves it the pointer where it was, with nothing pending.
void giveScreenItsSpot() {
    if (!std::exchange(screenSpotOwed, false)) return;
    screenSpot.apply();
    for (bool* flag : pointerFlags()) *flag = false;
}

Ref<InfoServer> shownServerNotice() {
    const bool inGame = GameCanvas::currentScreen && GameCanvas::currentScreen->isGameScr;
    return inGame ? GameScr::listInfoServer.elementAt(0) : nullptr;
}

}  // namespace

void GameCanvas::update() {
    debugUpdate.removeAllElements();
    pulse(isEff1, timeTickEff1, kFastPulseMs);
    pulse(isEff2, timeTickEff2, kSlowPulseMs);
    if (taskTick > 0) --taskTick;

    const bool completed = guarded("tick", [] {
        countTick();
        if (currentScreen) {
            updateScreen();
            SoundMn::gI().update();
        }
        updateTopNotice();
        if (const auto notice = shownServerNotice()) notice->update();
        InfoDlg::update();
    });
    if (!completed) Clock::sleep(kPauseAfterFailureMs);
    isPointerJustRelease = false;
    layerSeen = layerOnTop();
}

void GameCanvas::countTick() {
    if (++gameTick <= kTickWrap) return;
    if (mSystem::currentTimeMillis() - lastTimePress > kIdleMs && currentScreen == loginScrr) GameMidlet::exit();
    gameTick = 0;
}

void GameCanvas::updateScreen() {
    const int top = layerOnTop();
    if (top != kNoLayer) updateLayer(top);
    if (isLoading) return;
    const int pressedOn = pressLayer;
    if (!isPointerDown) pressLayer = kNoLayer;
    std::optional<HeldBackInput> held;
    if (top != kNoLayer) {
        held.emplace(HeldBackInput::kEverything);
    } else if (pressedOn != kNoLayer) {
        // A press that began on a layer since gone ends there too.
        held.emplace(HeldBackInput::kPointerAndPlace);
    } else if (isPointerDown || isPointerJustRelease) {
        // The screen's own press, begun here or kept through a layer that came and went.
        screenSpotOwed = false;
    } else {
        giveScreenItsSpot();
    }
    currentScreen->update();
    if (held) return;
    if (!menu->showMenu && !currentDialog) {
        currentScreen->updateKey();
        currentScreen->updatePointer();
        layerOfPlayer = layerOnTop();
    }
    screenSpot = PointerSpot::now();
}

// A press belongs to the layer on top when it began: one that came while the finger was down takes nothing of it.
void GameCanvas::updateLayer(int top) {
    std::optional<HeldBackInput> held;
    if (pressLayer != top) held.emplace(HeldBackInput::kPointer);
    if (currentDialog) {
        currentDialog->update();
    } else {
        menu->updateMenu();
        menu->updateMenuKey();
    }
}

int GameCanvas::layerOnTop() {
    // A box put in the slot by hand has not been counted yet.
    if (currentDialog && currentDialog->showing == kNoLayer) currentDialog->showing = newLayer();
    if (currentDialog) return currentDialog->showing;
    return menu->showMenu ? menu->showing : kNoLayer;
}

bool GameCanvas::isLayerOfPlayer() {
    return layerOfPlayer != kNoLayer && layerOfPlayer == layerOnTop();
}

int GameCanvas::newLayer() {
    static int shown = kNoLayer;
    return ++shown;
}

void GameCanvas::StartDglThongBao(const std::string& text) {
    thongbao = text;
    indexThongBao = 0;
    isPaintThongBao = true;
}

void GameCanvas::updateTopNotice() {
    if (!isPaintThongBao || ++indexThongBao <= kNoticeTicks) return;
    indexThongBao = 0;
    isPaintThongBao = false;
}

void GameCanvas::paint(mGraphics& /*gx*/) {
    resetTrans(g);
    g.setColor(0);
    g.fillRect(0, 0, w, h);
    debugPaint.removeAllElements();
    // A dialog that blocks the input must be seen even when the screen under it fails.
    if (currentScreen) guarded("painting the screen", [this] { currentScreen->paint(g); });

    resetTrans(g);
    if (isPaintThongBao) paintTopNotice();
    InfoDlg::paint(g);
    if (currentDialog) {
        g.setColor(0, kVeilPercent);
        g.fillRect(0, 0, w, h);
        g.disableBlending();
        currentDialog->paint(g);
    } else if (menu->showMenu) {
        menu->paintMenu(g);
    }
    if (const auto notice = shownServerNotice()) notice->paint(g);
}

void GameCanvas::paintTopNotice() {
    const int width = mFont::tahoma_7_white->getWidth(thongbao) + 20;
    const int top = kNoticeRise - std::min(indexThongBao, kNoticeRise);
    g.setColor(0, opacityTab);
    g.fillRect(w - width, top, width, 20);
    mFont::tahoma_7_white->drawString(g, thongbao, w - width + 5, top + 2, mFont::LEFT);
    g.disableBlending();
}

std::string GameCanvas::getMoneys(int m) {
    return m < -999 ? "" : Util::numberToString(std::to_string(m));
}
