/*
 * Shows the account's character slots and turns a choice into a request to play, or into the
 * creation screen when the slot is empty. SetListCharInformation() fills the arrays, which share
 * the slot as index. On each tick GameCanvas runs update(), which counts down after a tap, before
 * updateKey(), which moves indexSelect and starts that countdown. A tap and the centre command
 * both end in doSelect().
 */
#include "account/screens/SelectCharScr.h"

#include <algorithm>

#include "account/CharDBO.h"
#include "account/JsonHelper.h"
#include "account/RoomConnectionHandler.h"
#include "account/screens/CreatCharScr.h"
#include "account/screens/Stage.h"
#include "app/GameCanvas.h"
#include "core/Util.h"
#include "core/mSystem.h"
#include "game/GameScr.h"
#include "graphics/SmallImage.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "net/Session_ME.h"
#include "platform/Text.h"
#include "ui/Command.h"
#include "ui/text/mResources.h"
#include "world/character/Char.h"
#include "world/character/Figure.h"
#include "world/data/Part.h"

namespace {

using Skin = loadImageInterface;

constexpr int kTicksBeforeChoosing = 5;
// How far the slots lie below `y`.
constexpr int kRowOffset = 140;

std::string levelText(int level) {
    return mResources::CHARINGFO[1] + ": " + std::to_string(level);
}

// Draws nothing unless all three parts have a picture for this frame, so that no half-loaded
// figure shows.
void paintWithShadow(mGraphics& g, const Figure& figure, int frame, int x, int y) {
    const PartImage* legs = Stage::partImage(figure.leg, Figure::kLeg, frame);
    if (!legs || !Stage::partImage(figure.body, Figure::kBody, frame) ||
        !Stage::partImage(figure.head, Figure::kHead, frame)) {
        return;
    }
    // The shadow takes its place from the leg's offsets, so it follows the feet from frame to
    // frame, and it is drawn first to lie under the figure.
    const auto& place = Char::CharInfo.at(frame)[Figure::kLeg];
    g.drawImage(Skin::bongChar, x + place[1] + legs->dx - 5, y - place[2] + legs->dy + 10);
    Figure::paintPart(g, figure.leg, Figure::kLeg, frame, x, y);
    Figure::paintPart(g, figure.body, Figure::kBody, frame, x, y);
    Figure::paintPart(g, figure.head, Figure::kHead, frame, x, y);
}

}  // namespace

Ref<SelectCharScr> SelectCharScr::gI() {
    if (!instance) instance = makeRef<SelectCharScr>();
    return instance;
}

// The layout is worked out once, from the canvas and picture sizes at the first gI(), so both must
// be known by then.
SelectCharScr::SelectCharScr() {
    const bool isTouch = GameCanvas::isTouch;
    w1char = isTouch ? 74 : 48;
    h1char = isTouch ? 110 : 85;
    padchar = isTouch ? 25 : 7;
    // Only the slot widths are centred; the last term makes up roughly for the gaps. On touch with
    // w = 480 this is (480 - 222) / 2 - 20 = 109.
    x = (GameCanvas::w - kSlots * w1char) / 2 - (isTouch ? 20 : 5);
    y = std::max(0, GameCanvas::h - mGraphics::getImageHeight(Skin::imgTatus) - 20);

    center = makeRef<Command>("", this, kSelect);
    right = makeRef<Command>(mResources::EXIT, this, kExit);
    right->setPos(GameCanvas::w - mGraphics::getImageWidth(Skin::img_use) - 2,
                  GameCanvas::h - mGraphics::getImageHeight(Skin::img_use) - 2, Skin::img_use, Skin::img_use_focus);
    emptySlots();
}

void SelectCharScr::emptySlots() {
    name = Array<std::optional<std::string>>(kSlots);
    charIDDB = lv = parthead = partbody = partleg = Array<int>(kSlots);
    gender = type = Bytes(kSlots);
    // Keys need a slot to start from, while touch has none chosen until a finger lands.
    indexSelect = GameCanvas::isTouch ? -1 : 0;
}

void SelectCharScr::initSelectChar() {
    emptySlots();
    GameScr::readPart();
    SmallImage::init();
}

void SelectCharScr::SetListCharInformation(const std::string& json) {
    // The array is wrapped in an object because the records are read from its "Items" member.
    const Array<CharDBO> characters = JsonHelper::FromJson<CharDBO>("{ \"Items\":" + json + "}");
    // An empty list leaves the slots and any open dialog as they were.
    if (characters.empty()) return;
    // Must come before fillSlot(), since it replaces the arrays that are filled there.
    initSelectChar();
    GameCanvas::endDlg();
    // Records beyond the third are ignored, and with fewer the remaining slots stay without a
    // name.
    for (int slot = 0; slot < std::min(kSlots, characters.size()); ++slot) fillSlot(slot, characters[slot]);
}

void SelectCharScr::fillSlot(int slot, const CharDBO& character) {
    charIDDB[slot] = character.id;
    name[slot] = character.charname;
    gender[slot] = static_cast<std::int8_t>(character.gender);
    type[slot] = static_cast<std::int8_t>(character.hephai);
    lv[slot] = character.lastLv;

    const Array<std::string> pieces = Util::split(character.part_info, ",");
    int index = 0;
    // The order is head, body, leg: "12,7,3" gives parthead 12, partbody 7 and partleg 3. The
    // first piece that is no number ends the loop, and the slot keeps its name and the parts read
    // so far.
    for (Array<int>* parts : {&parthead, &partbody, &partleg}) {
        const std::optional<int> id = Text::parseInt(pieces.valueOr(index++));
        if (!id) return;
        parts->at(slot) = *id;
    }
}

void SelectCharScr::switchToMe() {
    isLoadImg = GameCanvas::loadBG(Stage::kCharacterBackground);
    gsgreenField1Y = GameScr::gH - mGraphics::getImageHeight(Skin::imgTrangtri) + 170;
    mSystem::gcc();
    tScreen::switchToMe();
}

void SelectCharScr::update() {
    // Tries again on each tick until the background has loaded.
    if (!GameCanvas::imgCloud || !isLoadImg) isLoadImg = GameCanvas::loadBG(Stage::kCharacterBackground);
    Stage::scrollBackground();
    Stage::countTick(dem);
    // A tap sets the counter to 5 after this line has run, so the fifth update after it makes the
    // choice.
    if (waitToPerform > 0 && --waitToPerform == 0) doSelect();
}

void SelectCharScr::doSelect() {
    // indexSelect may be -1, for instance when a release outside the row came during the
    // countdown.
    if (!name.has(indexSelect)) return;
    if (name[indexSelect]) {
        RoomConnectionHandler::SelectCharToPlay(charIDDB[indexSelect]);
        GameCanvas::startWaitDlg(mResources::PLEASEWAIT);
    } else {
        CreatCharScr::gI()->switchToMe();
    }
    indexSelect = -1;
}

void SelectCharScr::updateKey() {
    tScreen::updateKey();
    // Both ways wrap round and also work from -1, which doSelect() leaves behind: right then gives
    // 0 and left gives 2.
    if (GameCanvas::keyPressed[KeyIndex::kRight]) indexSelect = (indexSelect + 1) % kSlots;
    if (GameCanvas::keyPressed[KeyIndex::kLeft]) indexSelect = (indexSelect > 0 ? indexSelect : kSlots) - 1;
    updateSlotTouch();
    // Cleared so that the same press is not read again on the next tick.
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
}

void SelectCharScr::updateSlotTouch() {
    const int pitch = padchar + w1char;
    const bool isInRow = GameCanvas::isPointerHoldIn(x, y + kRowOffset, kSlots * pitch, h1char);
    // The gap after a slot counts as part of it. On touch the pitch is 99, so a finger at x + 210
    // picks slot 2. The clamp holds the edges, where x + 297 would give 3.
    if (isInRow && GameCanvas::isPointerDown) indexSelect = std::clamp((GameCanvas::px - x) / pitch, 0, kSlots - 1);
    if (!GameCanvas::isPointerJustRelease) return;
    if (isInRow) {
        // The choice is put off for a few ticks; another tap in the row starts the count again.
        waitToPerform = kTicksBeforeChoosing;
    } else {
        indexSelect = -1;
    }
    // The release is used up here, so updatePointer(), which runs next in the same tick, does not
    // see it.
    GameCanvas::isPointerJustRelease = false;
}

void SelectCharScr::perform(int idAction, const std::any& /*p*/) {
    if (idAction == kSelect) {
        doSelect();
    } else if (idAction == kExit) {
        Session_ME::gI()->close();
        GameCanvas::resetToLoginScr();
        RoomConnectionHandler::SendLogout();
    }
}

void SelectCharScr::paint(mGraphics& g) {
    GameCanvas::PaintBGGameScr(g);
    paintScenery(g);
    for (int slot = 0; slot < kSlots; ++slot) {
        // The painters below dereference the name, so an empty slot must be skipped here.
        if (!name[slot]) continue;
        if (GameCanvas::isTouch) {
            paintCharacter(g, slot);
        } else if (slot == indexSelect) {
            paintDescription(g, slot);
        }
    }
    tScreen::paint(g);
}

void SelectCharScr::paintScenery(mGraphics& g) const {
    g.drawImage(Skin::imgTatus, GameCanvas::hw, y + 200, StaticObj::BOTTOM_HCENTER);
    // At least 1, as a width of 0 would divide by zero and keep the loop from moving on.
    const int stripWidth = std::max(1, mGraphics::getImageWidth(Skin::imgTrangtri));
    // The strip drifts at half the camera's speed. With cmx = 300 and a width of 64 it starts at
    // -(150 % 64) = -22, so the left edge stays covered.
    for (int stripX = -(GameScr::cmx / 2 % stripWidth); stripX < GameScr::gW; stripX += stripWidth) {
        g.drawImage(Skin::imgTrangtri, stripX, gsgreenField1Y - 150);
    }
    for (int slot = 0; slot < kSlots; ++slot) g.drawImage(Skin::imgRock, x + slot * (w1char + padchar), y + 175);
}

void SelectCharScr::paintCharacter(mGraphics& g, int slot) const {
    // The step is 2 pixels wider than that of the rocks: on touch the centres lie at x + 37, x +
    // 138 and x + 239.
    const int centerX = x + w1char / 2 + slot * (w1char + padchar + 2), middleY = y + h1char / 2;
    paintWithShadow(g, {parthead[slot], partbody[slot], partleg[slot]}, Figure::standingFrame(dem), centerX,
                    middleY - 15 + kRowOffset);
    mFont::tahoma_8b->drawString(g, *name[slot], centerX, middleY + 55, mFont::CENTER);
    mFont::tahoma_7b_white->drawString(g, levelText(lv[slot]), centerX, middleY + 72, mFont::CENTER);
}

void SelectCharScr::paintDescription(mGraphics& g, int slot) const {
    mFont::tahoma_8b->drawString(g, mResources::CHARINGFO[0] + ": " + *name[slot], GameCanvas::hw, y - 45,
                                 mFont::CENTER);
    mFont::tahoma_7b_white->drawString(g, levelText(lv[slot]), GameCanvas::hw, y - 28, mFont::CENTER,
                                       mFont::tahoma_7b_blue);
}
