/*
 * Shows four on/off switches and stores them as one byte each in a settings record. Opening the
 * screen fills isListAuto from the record, or from the defaults when that cannot be used. A tap on
 * a row flips its switch, applies it to the running game and writes the whole record again.
 */
#include "windows/screens/SettingScreen.h"

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "core/Music.h"
#include "core/Rms.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "graphics/Image.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "platform/Log.h"
#include "ui/text/TextLanguage.h"
#include "windows/common/WindowKit.h"
#include "windows/screens/OverlayScreen.h"

namespace {

constexpr int kRows = 4, kRowHeight = 20;

}  // namespace

SettingScreen::SettingScreen() : OverlayScreen(200, GameCanvas::hh - 85, true) {}

Ref<SettingScreen> SettingScreen::gI() {
    static const auto instance = makeRef<SettingScreen>();
    return instance;
}

std::string SettingScreen::title() const {
    return TextLanguage::m_txt_cai_dat;
}

// Only fills the switches for display and does not apply them to the music, the sound or the game.
void SettingScreen::switchToMe() {
    tScreen::switchToMe();
    const auto stored = Rms::loadRMS(Rms::rms_Auto);
    // A missing or short record is replaced as a whole, so stored and default values never mix. In
    // a usable one, a byte other than 1 counts as off.
    const bool usable = stored && stored->size() >= kSwitches;
    for (int i = 0; i < kSwitches; ++i) isListAuto.at(i) = (usable ? *stored : defautAuto)[i] == 1;
    if (!usable) save();
}

void SettingScreen::save() const {
    Bytes record;
    for (const bool on : isListAuto) record.push_back(on ? 1 : 0);
    // A full or read-only disk must not cost the tick: the switch already holds.
    guarded("saving the settings", [&] { Rms::saveRMS(Rms::rms_Auto, record); });
}

void SettingScreen::updateKey() {
    // Before the soft keys, which would swallow the right one.
    if (WindowKit::performIfTappedOrKey(cmdClose, KeyIndex::kSoftRight)) return;
    tScreen::updateKey();
    for (int row = 0; row < kRows; ++row) {
        // The touch area takes 18 of a row's 20 pixels, so neighbouring rows do not overlap.
        if (!GameCanvas::isPointSelect(xpaint + 20, ypaint + 31 + row * kRowHeight, 160, 18)) continue;
        GameCanvas::isPointerJustRelease = false;
        flip(row);
        save();
    }
}

void SettingScreen::flip(int row) {
    // The array changes first, because the save after this call writes what it holds.
    const bool on = isListAuto.at(row) = !isListAuto.at(row);
    switch (row) {
        case MUSIC: Music::isplayMusic = on; return on ? Music::resumeMusic() : Music::pauseMusic();
        case SOUND:
            Music::isplaySound = on;
            if (!on) Music::stopSound(Music::currentSound);
            return;
        case TYPE_MOVE: GuiMain::isAnalog = on; return;
        // Only AUTO_DANH gets here, since the loop in updateKey ends at kRows.
        default: GameScr::isAutoDanh = on;
    }
}

void SettingScreen::paintContent(mGraphics& g) {
    const std::string captions[kRows] = {TextLanguage::m_txt_am_thanh_nhac_nen, TextLanguage::m_txt_am_thanh_game,
                                         TextLanguage::m_txt_Analog_di_chuyen, TextLanguage::m_txt_tu_dong_danh};
    const auto& boxes = loadImageInterface::imgCheckSetting;
    const int w = Image::getWidth(boxes), h = Image::getHeight(boxes) / 2;
    for (int row = 0; row < kRows; ++row) {
        const int y = ypaint + 40 + row * kRowHeight;
        mFont::tahoma_7->drawString(g, captions[row], xpaint + 20, y, mFont::LEFT);
        // The picture holds two boxes, one above the other: the upper for off, the lower for on.
        g.drawRegion(boxes, 0, isListAuto.at(row) ? h : 0, w, h, mGraphics::TRANS_NONE, xpaint + 170, y + 5,
                     mGraphics::HCENTER | mGraphics::VCENTER);
    }
}
