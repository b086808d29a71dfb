/*
 * Runs the head-up display: it lays out the buttons, slides the icon bar in and out, and hands
 * each touch to the controls that may have it. update() notes where a new press began before it
 * moves the bar, and UpdateKey() goes by that note when it chooses between bar, pads and buttons.
 * Both depend on moveClose, which is true while the bar is away and the pads may take touches. The
 * commands of the potion, target and chat buttons come back through perform().
 */
#include "game/hud/GuiMain.h"

#include "account/RoomConnectionHandler.h"
#include "app/GameCanvas.h"
#include "core/mSystem.h"
#include "game/GameScr.h"
#include "game/hud/MenuIcon.h"
#include "graphics/loadImageInterface.h"
#include "net/Service.h"
#include "platform/Log.h"
#include "ui/Command.h"
#include "ui/input/TField.h"
#include "windows/chat/GuiChatClanWorld.h"
#include "windows/common/WindowKit.h"
#include "world/character/Char.h"
#include "world/item/Item.h"
#include "world/item/ItemThucAn.h"

namespace {

using Pictures = loadImageInterface;

constexpr int kButtonRowY = 40, kGap = 5;
constexpr int kMapChatLength = 40;

Ref<TField> makeMapChatField() {
    auto field = makeRef<TField>();
    field->x = GameCanvas::hw - 40;
    field->y = GameCanvas::h - 25;
    field->width = 80;
    field->height = tScreen::ITEM_HEIGHT + 2;
    field->maxTextLenght = kMapChatLength;
    return field;
}

// Uses the first item in the bag whose type passes the test, and asks the server for it by its bag
// index. A full gauge ends the call before the bag is searched, so no potion is wasted. Without a
// loaded bag nothing happens, not even a notice, since it is not known whether any are left.
void drinkPotion(bool isFull, bool (*isPotion)(int type), const char* fullNotice, const char* noneLeftNotice) {
    if (isFull) {
        GameCanvas::StartDglThongBao(fullNotice);
        return;
    }
    const Ref<Char> me = Char::myChar();
    if (!me->hasBag) return;
    for (int i = 0; i < me->arrItemBag.size(); ++i) {
        const Ref<Item> item = me->arrItemBag[i];
        // Bag places can be empty, and an item can lack its template.
        if (item && item->template_ && isPotion(item->template_->type)) {
            Service::gI()->useItem(i, item);
            return;
        }
    }
    GameCanvas::StartDglThongBao(noneLeftNotice);
}

}  // namespace

GuiMain::GuiMain() : menuIcon(makeRef<MenuIcon>(GameCanvas::hw - 215, GameCanvas::h - 50)), y(GameCanvas::h - 43) {
    layOutButtons();
    layOutSlots();
    // The field is static and outlives the HUD that made it. The former one is held here until the
    // new one has taken over its line.
    const Ref<TField> old = tfchatMap;
    tfchatMap = makeMapChatField();
    tfchatMap->takeOverLineOf(old);
}

Ref<Command> GuiMain::makeButton(int action, int left, int top, const Ref<mBitmap>& picture,
                                 const Ref<mBitmap>& focusPicture) {
    return WindowKit::makeButton("", this, action, left, top, picture, focusPicture);
}

void GuiMain::layOutButtons() {
    bntCharBoard = makeButton(kActionToggleBar, 1, 1, Pictures::imgCharacter_info, Pictures::imgCharacter_info);

    // The height stands in for the width too, so the row is spaced as if the pictures were square.
    // With pictures of 30, the mana button starts at w - 35, the health button at w - 70 and the
    // target button at w - 105, each 5 pixels apart.
    const auto sizeOf = [](const Array<Ref<mBitmap>>& pair) { return mGraphics::getImageHeight(pair[0]); };
    const auto make = [this](int action, int left, int top, const Array<Ref<mBitmap>>& pair) {
        return makeButton(action, left, top, pair[0], pair[1]);
    };
    const int xHp = GameCanvas::w - 2 * (sizeOf(Pictures::btnUseHP) + kGap);
    btnUseHp = make(kActionUseHp, xHp, kButtonRowY, Pictures::btnUseHP);
    btnUseMp = make(kActionUseMp, GameCanvas::w - sizeOf(Pictures::btnUseMP) - kGap, kButtonRowY, Pictures::btnUseMP);
    btnChangeFocus =
        make(kActionNextTarget, xHp - sizeOf(Pictures::changeFocus) - kGap, kButtonRowY, Pictures::changeFocus);
    btnChatMap = make(kActionMapChat, 35, 73 - sizeOf(Pictures::btnChatMap) / 2, Pictures::btnChatMap);
}

// The skill buttons lie in an arc around the attack button. The game screen tests them; their action is never run.
void GuiMain::layOutSlots() {
    const auto place = [this](int slot, int left, int top, const Ref<mBitmap>& picture) {
        // paintSlots() draws the skill icons on these centres, so a button that is moved must be
        // placed through here.
        xySkill.at(slot) = {left + mGraphics::getImageWidth(picture) / 2, top + mGraphics::getImageHeight(picture) / 2};
        return makeButton(kActionToggleBar, left, top, picture, picture);
    };
    const Ref<mBitmap>& small = Pictures::imgAttack;
    const int w = mGraphics::getImageWidth(small), h = mGraphics::getImageHeight(small);

    bntAttack = place(0, GameCanvas::w - 60, GameCanvas::h - 60, Pictures::imgAttack_1);
    // The order matters: each button is placed from the ones before it, and this one reads the
    // centre that slot 0 has just stored.
    bntAttack_1 = place(1, bntAttack->x - w, xySkill[0].y, small);
    bntAttack_2 = place(2, bntAttack_1->x + kGap, bntAttack_1->y - h - kGap, small);
    bntAttack_3 = place(3, bntAttack_1->x + w / 3 + 15, bntAttack_2->y - h + kGap, small);
    bntAttack_4 = place(4, bntAttack_3->x + w + kGap, bntAttack_3->y, small);
}

// The order here must match the slot numbers given in layOutSlots(). A slot outside 0 to 4 throws.
Ref<Command> GuiMain::slotButton(int slot) const {
    return std::array{bntAttack, bntAttack_1, bntAttack_2, bntAttack_3, bntAttack_4}.at(slot);
}

void GuiMain::update() {
    restPadsAfterUnseenRelease();
    notePressStart();
    for (const auto& buff : vecItemOther) buff->update();
    slideIconBar();
    useUpPressOnHiddenBar();
    updateMapChat();
    const Ref<GameScr> screen = GameCanvas::gameScr;
    if (!Char::myChar()->isDead() && screen && !screen->guiChatClanWorld->moveClose) menuIcon->update();
}

// Before the bar moves on: the press is judged by what was drawn when the finger went down.
void GuiMain::notePressStart() {
    // One note for each press: while the finger stays down the number is the same, and the note
    // must keep the state of the first moment.
    if (!GameCanvas::isPointerDown || pressStart.number == GameCanvas::pressNumber) return;
    // A window open over the bar has the press.
    const bool onBar = !MenuIcon::isShowTab && isOnBar(GameCanvas::pxFirst, GameCanvas::pyFirst);
    pressStart = {GameCanvas::pressNumber, !moveClose, onBar};
}

// Where the bar was last drawn, sliding or at rest.
bool GuiMain::isOnBar(int x, int y) const {
    const int height = mGraphics::getImageHeight(Pictures::imgBGMenuIcon[0]);
    return x >= menuIcon->x && x <= menuIcon->x + menuIcon->width && y >= menuIcon->y && y <= menuIcon->y + height;
}

bool GuiMain::ownsPress() const {
    return pressStart.onBar && !GameCanvas::isPressGone(pressStart.number);
}

bool GuiMain::controlsMayTakePress() const {
    // If press 7 began with the bar shown, the pads refuse it even when the bar hides meanwhile,
    // and press 8 is theirs again.
    return pressStart.number != GameCanvas::pressNumber || !pressStart.barShown;
}

// A press that began on the bar is the bar's to the end. Once the bar is hidden, by its timer or while sliding
// away, nothing that lay under it takes that press.
void GuiMain::useUpPressOnHiddenBar() const {
    const bool live = GameCanvas::isPointerDown || GameCanvas::isPointerJustRelease;
    if (moveClose && live && pressStart.onBar && pressStart.number == GameCanvas::pressNumber) WindowKit::usePress();
}

void GuiMain::slideIconBar() {
    // The speed grows by one each update, so closing goes through 0, 1, 3, 6 and so on to 45 and,
    // as 45 still passes the test, comes to rest at 55. Opening from there takes off 0, 1, 2 up to
    // 10, which adds up to 55 and ends exactly at 0.
    if (moveClose ? xMove <= limMove : xMove > 0) {
        xMove += v;
        v += moveClose ? 1 : -1;
    } else {
        v = 0;
    }
    // The division drops the rest: with a limit of 10, 10999 milliseconds still count as 10, and
    // the bar hides from 11000 on.
    if (!moveClose && (mSystem::currentTimeMillis() - timestart) / 1000 > timeoff) hideIconBar();
}

void GuiMain::hideIconBar() {
    moveClose = true;
    // A submenu left open would stay behind without its bar.
    if (menuIcon->subMenu) menuIcon->cmdClose->performAction();
}

void GuiMain::updateMapChat() {
    // The unseen field lies under the icon bar: without the focus it must not see the taps there.
    if (tfchatMap->isFocus) tfchatMap->update();
    if (!tfchatMap->isOKReturn) return;
    // Cleared before sending, so that one confirmed line goes out once.
    tfchatMap->isOKReturn = false;
    guarded("map chat", [] { RoomConnectionHandler::SendChatMap(tfchatMap->getText()); });
    tfchatMap->setText("");
}

void GuiMain::keyPress(int keyCode) {
    if (tfchatMap->isFocus) tfchatMap->keyPressed(keyCode);
}

void GuiMain::UpdateKey() {
    if (Char::myChar()->isDead()) {
        // A trade can start over a dead character, who could then neither close it nor revive.
        if (MenuIcon::isShowTab) menuIcon->updateKey();
        return;
    }

    bool handled = false;
    if (!MenuIcon::isShowTab) {
        if (moveClose && controlsMayTakePress()) handled = updateKeyTouchControl();
        // The buttons are asked even when a pad has handled its touch, because |= evaluates its
        // right side in any case.
        if (!ownsPress()) handled |= updateButtons();
    }
    // The menu also gets input with the bar away as long as a tab is on its list, or that window
    // could not be worked.
    if (!moveClose || !MenuIcon::lastTab.empty()) menuIcon->updateKey();
    // Comes last: a tap that neither the controls nor the menu has used up is one beside the bar,
    // and puts it away.
    if (!handled && !moveClose && GameCanvas::isPointerJustRelease && GameCanvas::isPointerClick) hideIconBar();
}

bool GuiMain::updateButtons() const {
    // The portrait button answers only while no icon of the bar is chosen. The tests stop at the
    // first hit, so one tap runs one command.
    if (menuIcon->indexpICon == MenuIcon::kNone && WindowKit::performIfTapped(bntCharBoard)) return true;
    return WindowKit::performIfTapped(btnChangeFocus) || WindowKit::performIfTapped(btnUseHp) ||
           WindowKit::performIfTapped(btnUseMp) || WindowKit::performIfTapped(btnChatMap);
}

void GuiMain::perform(int idAction, const std::any& /*p*/) {
    const Ref<Char> me = Char::myChar();
    switch (idAction) {
        case kActionToggleBar:
            moveClose = !moveClose;
            // Without a fresh start the time since the last opening would count, and the bar could
            // hide again at once.
            if (!moveClose) timestart = mSystem::currentTimeMillis();
            break;
        case kActionNextTarget: targets.next(); break;
        case kActionUseHp: drinkPotion(me->cHP >= me->cMaxHP, Item::isHP, "Hp đang đầy", "Bạn đã hết bình Hp"); break;
        case kActionUseMp:
            drinkPotion(me->cMP >= me->cMaxMP, Item::isMP, "Mana đang đầy", "Bạn đã hết bình Mana");
            break;
        case kActionMapChat:
            tfchatMap->setFocusWithKb(true);
            // The tap that opened the field is used up here, so that nothing asked later acts on
            // it.
            GameCanvas::isPointerClick = false;
            break;
        default: break;
    }
}
