/*
 * Runs the screen on which a player names a new character and picks its gender, class and country.
 * Keys, row taps and icon taps all end in the choose methods or stepRow, which set the index
 * fields and then call ResetPart to derive the head, body and leg from them. perform sends those
 * same values to the room server, so the figure and the request agree as long as each index change
 * is followed by ResetPart. switchToMe has to run before the screen is used, since it resets the
 * choices and places the gender buttons.
 */
#include "account/screens/CreatCharScr.h"

#include <algorithm>

#include "account/RoomConnectionHandler.h"
#include "account/screens/CreatCharLayout.h"
#include "account/screens/SelectCharScr.h"
#include "account/screens/Stage.h"
#include "game/GameScr.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "ui/Scroll.h"
#include "ui/input/TField.h"
#include "ui/text/TextLanguage.h"
#include "ui/text/mResources.h"

using namespace CreatCharLayout;

namespace {

// Index 0 is male and 1 is female, in the table below as in chooseGender.
constexpr int kGenders = 2;
// The keys reach only the first two classes.
constexpr int kKeypadClasses = 2;

// The head part by country, class and gender. The body and the legs are the two parts after it.
constexpr int kDefaultHeads[CreatCharScr::kCountries][CreatCharScr::kClasses][kGenders] = {
    {{6, 51}, {54, 96}, {60, 45}},    // fire
    {{69, 30}, {48, 9}, {33, 45}},    // water
    {{0, 96}, {69, 81}, {33, 9}},     // lightning
    {{78, 96}, {39, 81}, {90, 24}},   // wind
    {{102, 24}, {39, 36}, {48, 45}},  // earth
};

Ref<mBitmap> loadPicture(const std::string& name) {
    return GameCanvas::loadImage("/GuiKovalt/createChar/" + name + ".png");
}

Array<Ref<mBitmap>> loadPictures(const std::string& prefix, std::initializer_list<int> numbers) {
    Array<Ref<mBitmap>> pictures;
    for (const int number : numbers) pictures.push_back(loadPicture(prefix + std::to_string(number)));
    return pictures;
}

Array<Array<std::string>> wrap(const Array<std::string>& paragraphs) {
    Array<Array<std::string>> wrapped;
    for (const std::string& text : paragraphs) {
        // The lines are wrapped to 110 - 34 = 76, narrower than the panel.
        wrapped.push_back(mFont::tahoma_6_white->splitFontArray(text, wpaintKhung - 34));
    }
    return wrapped;
}

Ref<TField> makeNameField() {
    auto field = makeRef<TField>();
    field->width = 100;
    field->height = 21;
    // Centred on the screen and then moved 5 to the right: with hw at 160 the field starts at 160
    // - 50 + 5 = 115.
    field->x = GameCanvas::hw - field->width / 2 + 5;
    field->y = GameCanvas::h - 30;
    field->isPaintImg = true;
    return field;
}

// Wraps at both ends: with 3 entries, -1 from 0 gives 2 and +1 from 2 gives 0. It is meant for
// steps of one, as a longer one lands on the first or last entry instead of carrying on.
int stepped(int index, int step, int count) {
    const int next = index + step;
    if (next < 0) return count - 1;
    return next < count ? next : 0;
}

// -1 when no cell was clicked.
int clickedCell(const Array<Cell>& cells) {
    for (int i = 0; GameCanvas::isPointerClick && i < cells.size(); ++i) {
        if (!GameCanvas::isPoint(cells[i].x, cells[i].y, sizeItem, sizeItem)) continue;
        // The click is used up by the first cell that contains it, so a later test does not take
        // it again.
        GameCanvas::clearPointerEvent();
        return i;
    }
    return -1;
}

void rewind(Scroll& description) {
    // Both offsets are set, so that neither keeps the place in the previous text.
    description.cmy = description.cmtoY = 0;
}

void pullIn(Scroll& description) {
    // An offset of 80 with a limit of 50 becomes 50. std::clamp requires the limit to be at least
    // 0.
    description.cmy = std::clamp(description.cmy, 0, description.cmyLim);
    description.cmtoY = std::clamp(description.cmtoY, 0, description.cmyLim);
}

}  // namespace

Ref<CreatCharScr> CreatCharScr::gI() {
    if (!instance) instance = makeRef<CreatCharScr>();
    return instance;
}

void CreatCharScr::loadImage() {
    // The order must match the kFemaleOn to kMaleOff indexes: picture 1 becomes entry 0,
    // kFemaleOn.
    gender = loadPictures("gender", {1, 2, 3, 4});
    // Entries do not follow the file numbers here: entry 2 holds picture 4 and entry 4 holds
    // picture 2.
    imgClazz = loadPictures("iconClass", {0, 1, 4, 5, 2, 3});
    imgQuocGia = loadPictures("imgQuocGia", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    imgItem = loadPicture("itemCreateC");
    characterbar = loadPicture("characterbar");
    gender_bar = loadPicture("gender_bar");
}

// The texts are wrapped while the members are initialised, so the font must be loaded before the
// first call of gI().
CreatCharScr::CreatCharScr()
    : scrInfoClass(makeRef<Scroll>()),
      scrQuocGia(makeRef<Scroll>()),
      infoClazz(wrap(TextLanguage::infoClazzz)),
      infoQuocGia(wrap(TextLanguage::infoQuocGiaa)) {
    GameScr::setPopupSize(170, 190);
    GameScr::popupX = (GameCanvas::w - 170) / 2;
    // Uses 220 where the popup is 190 high, which puts it 15 above the middle: with a height of
    // 320 it starts at 50, not 65.
    GameScr::popupY = (GameCanvas::h - 220) / 2;
    tAddName = makeNameField();
    createCommands();
}

void CreatCharScr::createCommands() {
    // The gender buttons get their place and pictures only in chooseGender.
    male = makeRef<Command>("", this, kMale);
    female = makeRef<Command>("", this, kFemale);
    left = makeRef<Command>(mResources::BACK, this, kClose);
    // cmdCreate keeps hold of the command while selectRow takes it off the right-hand slot.
    right = cmdCreate = makeRef<Command>(mResources::NEWCHAR, this, kCreate);

    const Ref<mBitmap> normal = loadImageInterface::img_use, pressed = loadImageInterface::img_use_focus;
    const int halfWidth = mGraphics::getImageWidth(normal) / 2, y = GameCanvas::h - 26;
    // Without touch each button is centred under its panel: the choices' centre is 15 + 55 = 70,
    // so a picture 60 wide starts at 40. With touch the places are fixed offsets from the middle
    // of the screen.
    left->setPos(GameCanvas::isTouch ? GameCanvas::hw - 160 : kChoicesCenter - halfWidth, y, normal, pressed);
    right->setPos(GameCanvas::isTouch ? GameCanvas::hw + 88 : kSummaryCenter - halfWidth, y, normal, pressed);
}

// Country 1, class 2 and gender 0 give head 33, body 34 and leg 35. The indexes are used unchecked
// and must lie within the table.
void CreatCharScr::ResetPart() const {
    indexHair = kDefaultHeads[indexCountry][indexClass][indexGender];
    indexBody = indexHair + 1;
    indexleg = indexHair + 2;
}

void CreatCharScr::switchToMe() {
    tAddName->setText("");
    selectRow(kNameRow);
    // Has to come before chooseGender, whose ResetPart reads both indexes; the figure then starts
    // with head 6.
    indexCountry = indexClass = 0;
    chooseGender(0);
    // The descriptions stay where the player left them.
    pullInDescriptions();
    GameCanvas::loadBG(Stage::kCharacterBackground);
    tScreen::switchToMe();
}

// A description shorter than the place it was left at must not be drawn above its box.
void CreatCharScr::pullInDescriptions() const {
    // The layout comes first, because the offsets are limited by the extent of the texts now
    // shown.
    layOutDescriptions();
    pullIn(*scrInfoClass);
    pullIn(*scrQuocGia);
}

void CreatCharScr::selectRow(int row) {
    selected = row;
    // The gender row offers no create command; moving to another row puts it back.
    right = row == kGenderRow ? nullptr : cmdCreate;
}

void CreatCharScr::chooseGender(int index) {
    constexpr int kButtonWidth = 25;
    indexGender = static_cast<std::int8_t>(index);
    const auto picture = [](bool isOn, int on, int off) { return gender.valueOr(isOn ? on : off); };
    const bool isMale = index == 0;
    // The pressed picture is the opposite of the normal one: the chosen button shows "on" and
    // turns "off" while pressed, the other one the reverse.
    male->setPos(kChoicesCenter - 30, yKhung1, picture(isMale, kMaleOn, kMaleOff), picture(!isMale, kMaleOn, kMaleOff));
    female->setPos(kChoicesCenter + 5, yKhung1, picture(!isMale, kFemaleOn, kFemaleOff),
                   picture(isMale, kFemaleOn, kFemaleOff));
    male->w = female->w = kButtonWidth;
    ResetPart();
}

void CreatCharScr::chooseClass(int index) {
    indexClass = static_cast<std::int8_t>(index);
    // A tapped choice shows its description from the top, unlike a step by key.
    rewind(*scrInfoClass);
    ResetPart();
}

void CreatCharScr::chooseCountry(int index) {
    indexCountry = static_cast<std::int8_t>(index);
    rewind(*scrQuocGia);
    ResetPart();
}

void CreatCharScr::update() {
    Stage::scrollBackground();
    if (GameCanvas::isPointSelect(tAddName->x, tAddName->y, tAddName->width, tAddName->height)) selectRow(kNameRow);
    // The field runs only while its row is selected, though keyPress hands it typed keys on any
    // row.
    if (selected == kNameRow) tAddName->update();
    const auto& layers = GameCanvas::imgBG;
    // Loads the background again if one of its first three layers is missing.
    if (!layers.valueOr(0) || !layers.valueOr(1) || !layers.valueOr(2)) GameCanvas::loadBG(Stage::kCharacterBackground);
    Stage::countTick(dem);
}

void CreatCharScr::keyPress(int keyCode) {
    tAddName->keyPressed(keyCode);
}

void CreatCharScr::updateKey() {
    for (const Ref<Scroll>& description : {scrInfoClass, scrQuocGia}) {
        description->updateKey();
        description->updatecm();
    }
    updateKeypad();
    if (GameCanvas::isPointerJustRelease) updateRowTap();
    updateIconTap();
    // The base class must see the keys before they are cleared below; the clearing keeps one press
    // from acting again in the next round.
    tScreen::updateKey();
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
}

void CreatCharScr::updateKeypad() {
    // The number of rows comes from the menu texts, so that list has to match the row constants.
    const int rows = mResources::MENUNEWCHAR.size();
    if (GameCanvas::keyPressed[KeyIndex::kUp]) selectRow(stepped(selected, -1, rows));
    if (GameCanvas::keyPressed[KeyIndex::kDown]) selectRow(stepped(selected, 1, rows));
    if (GameCanvas::keyPressed[KeyIndex::kLeft]) stepRow(-1);
    if (GameCanvas::keyPressed[KeyIndex::kRight]) stepRow(1);
}

// A step dresses the figure as a tap does, or the figure and the request would keep the last choice's parts. Unlike a
// tap, it leaves the descriptions where they were, as far as the new ones reach.
void CreatCharScr::stepRow(int step) {
    // Gender goes through chooseGender because the button pictures must change too. With two
    // values either direction switches to the other.
    if (selected == kGenderRow) return chooseGender(stepped(indexGender, step, kGenders));
    if (selected == kClassRow) {
        // The third class can be chosen only by tapping. From it, a step right gives 0 and a step
        // left gives 1.
        indexClass = static_cast<std::int8_t>(stepped(indexClass, step, kKeypadClasses));
    } else if (selected == kCountryRow) {
        indexCountry = static_cast<std::int8_t>(stepped(indexCountry, step, kCountries));
    } else {
        // The name row has no value to step, so the parts and descriptions are left alone.
        return;
    }
    ResetPart();
    pullInDescriptions();
}

// A tap on a row selects it, and a further one steps its value.
void CreatCharScr::updateRowTap() {
    // Offsets are measured from the top of the popup. The name row's step of 0 has no effect, and
    // the country is not listed, as its taps go to the icons.
    constexpr struct {
        int row, offset, step;
    } kRows[] = {{kNameRow, 65, 0}, {kGenderRow, 106, -1}, {kClassRow, 150, 1}};
    for (const auto& [row, offset, step] : kRows) {
        if (!GameCanvas::isPointerHoldIn(GameScr::popupX + 5, GameScr::popupY + offset, GameScr::popupW - 5,
                                         ITEM_HEIGHT)) {
            continue;
        }
        // Tested before the row is selected; the other way round the first tap would already
        // change the value.
        if (selected == row) stepRow(step);
        selectRow(row);
    }
}

void CreatCharScr::updateIconTap() {
    if (const int index = clickedCell(xyItemClass); index >= 0) chooseClass(index);
    if (const int index = clickedCell(xyItemQuocGia); index >= 0) chooseCountry(index);
    for (const Ref<Command>& button : {male, female}) {
        if (!getCmdPointerLast(button)) continue;
        // The release is used up before the action runs, so the same tap does not count twice.
        GameCanvas::isPointerJustRelease = false;
        button->performAction();
    }
}

void CreatCharScr::perform(int idAction, const std::any& /*p*/) {
    switch (idAction) {
        case kMale: return chooseGender(0);
        case kFemale: return chooseGender(1);
        case kCreate:
            return RoomConnectionHandler::SendCreateChar(
                indexClass, indexCountry, indexGender, tAddName->getText(),
                std::to_string(indexHair) + "," + std::to_string(indexBody) + "," + std::to_string(indexleg));
        case kClose: return SelectCharScr::gI()->switchToMe();
        default: return;
    }
}
