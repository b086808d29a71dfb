/*
 * Lays out, updates and paints the panel in which a character speaks, with at most one button,
 * held in next. startAtNPC fixes the panel's frame, places the button, splits the text into lines
 * and raises the top until they fit, then calls the same open as the tile row. After that
 * updatePanel loads pictures as they are needed and watches for a tap on the button or outside the
 * panel, and paintPanel draws the result. The decorative pictures are static and outlive a panel;
 * the portrait is dropped by reset at each start.
 */
#include <algorithm>
#include <utility>

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "core/mSystem.h"
#include "graphics/Image.h"
#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "net/Service.h"
#include "platform/Text.h"
#include "ui/Paint.h"
#include "ui/menu/Menu.h"
#include "world/npc/Npc.h"

namespace {

constexpr int kMargin = 30, kPadding = 10, kLineHeight = 14;
// Leaves room for the portrait.
constexpr int kMaxRise = 110;
constexpr int kShownFocusFrames = 5;
// The one caption that keeps its picture, and the one that gets no button.
constexpr const char* kQuestCaption = "Nhiệm vụ";
constexpr const char* kOkCaption = "OK";

// The arrows may not be loaded yet when a button is adopted; loadPanelPictures calls this again
// once they are.
void showAsArrow(Command& command) {
    command.img = Menu::imgRightArrow;
    command.imgFocus = Menu::imgRightArrowFocus;
}

}  // namespace

// The order matters: adoptButton needs the panel's frame, and makeRoomForWords needs both the
// button's position and the split lines. On a canvas 320 wide, the panel is 260 wide and its text
// 240.
void Menu::startAtNPC(const mVector<Ref<Command>>& items, const Ref<Npc>& speaker, const std::string& text) {
    if (showMenu) return;
    // The speaker may be the last panel's, held by nothing else.
    Ref<Npc> kept = speaker;
    reset(NPC, items.size());
    npc = std::move(kept);
    // Zero lets the first request for a missing portrait go out without waiting.
    timeCurrent = 0;
    // next is still the last panel's button here, and its command may be shown elsewhere with its
    // picture.
    if (next) next->isNoPaintImage = false;

    menuItems = items;
    menuW = menuH = 60;
    menuXNPC = kMargin;
    menuYNPC = GameCanvas::h - 50;
    menuWNPC = GameCanvas::w - 2 * kMargin;
    menuHNPC = 70;
    wTextPaintNpc = menuWNPC - 2 * kPadding;
    for (const Ref<Command>& entry : menuItems) adoptButton(entry);
    // A panel without items gets an arrow whose action 0 does no more than close it.
    if (menuItems.empty()) adoptButton(makeRef<Command>("", this, 0));
    textNpc = mFont::tahoma_7_white->splitFontArray(text, wTextPaintNpc);
    makeRoomForWords();
    open();
}

// Raises the panel's top until no line runs under the button or off the canvas. The button stays in its place.
void Menu::makeRoomForWords() {
    const mFont& font = *mFont::tahoma_7_white;
    const bool buttonInColumn = next && !next->caption.empty();
    int rise = 0;
    for (int i = 0; i < textNpc.size(); ++i) {
        const bool reachesButton = buttonInColumn && menuXNPC + kPadding + font.getWidth(textNpc[i]) > next->x;
        const int bottom = menuYNPC + kPadding + kLineHeight * i + font.getHeight();
        // On a canvas 240 high the top starts at 190. With a font height of 12, the fourth line
        // ends at 190 + 10 + 42 + 12 = 254, so the panel rises by 14 if that line stays clear of
        // the button.
        rise = std::max(rise, bottom - (reachesButton ? next->y : GameCanvas::h));
    }
    // The limit wins over the text: a speech that needs more room still runs past the edge.
    rise = std::min(rise, kMaxRise);
    menuYNPC -= rise;
    // Growing by the same amount keeps the panel's lower edge in place.
    menuHNPC += rise;
}

// The caption decides the form: an empty one becomes an arrow at the right edge, and others are
// centred. OK leaves next null, so a tap outside closes that panel. Apart from the quest caption,
// the rest hide their picture and get the animated icon from paintButton.
void Menu::adoptButton(const Ref<Command>& entry) {
    next = entry;
    entry->y = menuYNPC + menuHNPC / 2 - 20;
    if (entry->caption.empty()) {
        entry->x = menuXNPC + menuWNPC - 20;
        showAsArrow(*entry);
        return;
    }
    entry->img = loadImageInterface::img_use;
    entry->imgFocus = loadImageInterface::img_use_focus;
    entry->w = Image::getWidth(entry->img);
    entry->x = menuXNPC + menuWNPC / 2 - entry->w / 2;
    if (entry->caption == kOkCaption) {
        next = nullptr;
    } else if (entry->caption != kQuestCaption) {
        entry->isNoPaintImage = true;
        entry->h = Image::getHeight(entry->img);
    }
}

void Menu::updatePanel() {
    loadPanelPictures();
    loadPortrait();
    // The copy keeps the button alive while its action runs, as that may start a panel that
    // replaces next.
    if (const Ref<Command> button = next) {
        if (tScreen::getCmdPointerLast(button) ||
            GameCanvas::isPointSelect(button->x - 3 * button->w / 2, button->y - 15, 2 * button->w, 30)) {
            // The tap is used up here, so a menu opened by the action does not take it for a tap
            // of its own.
            GameCanvas::isPointerJustRelease = false;
            menuSelectedItem = 0;
            // The panel hides before the action runs, because a start is ignored while showMenu is
            // set.
            doCloseMenu();
            button->performAction();
            return;
        }
    }
    if (GameCanvas::isPointerJustRelease &&
        !GameCanvas::isPoint(menuXNPC + kPadding, menuYNPC, wTextPaintNpc, menuHNPC + 30)) {
        doCloseMenu();
    }
}

void Menu::loadPanelPictures() const {
    // nameNpc stands for the whole group: while it is null, each update tries to load the pictures
    // again.
    if (!nameNpc) {
        nameNpc = GameCanvas::loadImage("/GuiKovalt/nameNPC.png");
        if (!decor) decor = GameCanvas::loadImage("/GuiKovalt/decor.png");
        imgRightArrow = GameCanvas::loadImage("/GuiKovalt/Trade/right_arrow.png");
        imgRightArrowFocus = GameCanvas::loadImage("/GuiKovalt/Trade/right_arrow2.png");
        // This button was adopted before the arrows existed, so it takes them now.
        if (next && Text::isBlank(next->caption)) showAsArrow(*next);
    }
    if (next && next->isNoPaintImage && !icn_focus[0]) {
        for (int i = 0; i < icn_focus.size(); ++i) {
            icn_focus[i] = GameCanvas::loadImage("/GuiKovalt/icn_focus_" + std::to_string(i) + ".png");
        }
    }
}

// Tries the image on each update until it loads, but asks Service for it again only after more
// than 5000 milliseconds. An idavatar of -1 means that there is no portrait to look for.
void Menu::loadPortrait() {
    if (npctest || !npc || !npc->template_ || npc->template_->idavatar == -1) return;
    const int id = SmallImage::ID_ADD_AVATARNPC + npc->template_->idavatar;
    npctest = GameCanvas::loadImage("/npc/" + std::to_string(id) + ".png");
    const std::int64_t now = mSystem::currentTimeMillis();
    if (!npctest && now - timeCurrent > timeCownDowrequestImgNPC) {
        timeCurrent = now;
        Service::gI()->requestImage(id, 0);
    }
}

void Menu::paintPanel(mGraphics& g) const {
    // The dark cover goes down first, so that the speaker and the panel stand out on top of it.
    g.setColor(0x000000, 70);
    g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
    g.disableBlending();

    paintSpeaker(g);
    Paint::SubFrame(menuXNPC, menuYNPC, menuWNPC, menuHNPC + 20, g, 80);
    for (int i = 0; i < textNpc.size(); ++i) {
        mFont::tahoma_7_white->drawString(g, textNpc[i], menuXNPC + kPadding, menuYNPC + kPadding + kLineHeight * i,
                                          mFont::LEFT);
    }
    const int decorTop = GameCanvas::h - Image::getHeight(decor);
    g.drawImage(decor, menuXNPC - Image::getWidth(decor), decorTop);
    // The panel ends at kMargin from the right edge, so the mirrored picture starts exactly where
    // it stops.
    g.drawTransformed(decor, mGraphics::TRANS_MIRROR, GameCanvas::w - kMargin, decorTop, StaticObj::TOP_LEFT);
    if (next) paintButton(g);
}

void Menu::paintSpeaker(mGraphics& g) const {
    if (!nameNpc) return;
    const int centerX = menuXNPC + kPadding + nameNpc->getWidth() / 2;
    // Centred half its height above the panel's top, the portrait stands on that edge, and the
    // name plate is drawn over it.
    g.drawTransformed(npctest, mGraphics::TRANS_MIRROR, centerX, menuYNPC - Image::getHeight(npctest) / 2,
                      StaticObj::VCENTER_HCENTER);
    g.drawImage(nameNpc, menuXNPC + kPadding, menuYNPC - nameNpc->getHeight());
    if (npc && npc->template_) {
        mFont::tahoma_7->drawString(g, npc->template_->name, centerX, menuYNPC - nameNpc->getHeight() / 2 - 4,
                                    mFont::CENTER);
    }
}

void Menu::paintButton(mGraphics& g) const {
    next->paint(g);
    if (!next->isNoPaintImage) return;
    // The three spaces widen the measure, which moves the icon further left of the caption.
    const int captionWidth = mFont::tahoma_7b_white->getWidth(next->caption + "   ");
    // Each frame lasts four ticks, and five make a round of twenty: tick 18 shows frame 4, tick 20
    // frame 0.
    g.drawImage(icn_focus[GameCanvas::gameTick / 4 % kShownFocusFrames],
                next->x - captionWidth / 2 + Image::getWidth(next->img) / 2, next->y + Image::getHeight(next->img) / 2,
                StaticObj::VCENTER_HCENTER);
}
