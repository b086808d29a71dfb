/*
 * Lists the party members and offers the leader kick, disband and leave, and the others leave
 * alone. A pointer pick or the up and down keys set indexRow, and a pick also builds the buttons.
 * offeredButtons decides which of them count, for both updateKey and paint, so that what can be
 * tapped is what is drawn. The actions only send requests; the member list itself is not changed
 * here.
 */
#include "windows/social/TabParty.h"

#include <algorithm>
#include <utility>

#include "app/GameCanvas.h"
#include "core/Types.h"
#include "game/GameScr.h"
#include "game/hud/HeadIcon.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "net/Service.h"
#include "ui/Command.h"
#include "ui/Paint.h"
#include "ui/Scroll.h"
#include "ui/text/mResources.h"
#include "windows/common/WindowKit.h"
#include "world/character/Char.h"
#include "world/party/Party.h"

namespace {

constexpr int kKick = 270192, kDisband = 111111, kLeave = 231291;
// Taking half of 240 from hh centres the frame on hh; the first row starts 40 pixels below its
// top.
constexpr int kWidth = 235, kHeight = 240, kTop = GameCanvas::hh - kHeight / 2, kListTop = kTop + 40;

bool inParty() {
    return GameScr::hParty.size() > 0;
}

}  // namespace

TabParty::TabParty(int centreX, int /*y*/) : popupX(centreX - kWidth / 2) {
    if (!scrMain) scrMain = WindowKit::makeUnselectedScroll();
}

void TabParty::SetPosClose(const Ref<Command>& cmd) const {
    // The scroll is shared and outlives a close, so an old pick is dropped here before update
    // could take it for a new one.
    scrMain->selectedItem = -1;
    WindowKit::placeClose(cmd, popupX + kWidth, kTop);
}

void TabParty::update() {
    moveHighlight();
    scrMain->updatecm();
    // Taking the pick out of the scroll handles it once. If it stayed, it would overwrite at each
    // tick the row that the keys have moved to.
    const int picked = std::exchange(scrMain->selectedItem, -1);
    if (picked == -1) return;
    indexRow = picked;
    if (inParty()) setPartyCommand();
}

void TabParty::moveHighlight() {
    const int step = GameCanvas::isKeyPressed(KeyIndex::kDown) ? 1 : GameCanvas::isKeyPressed(KeyIndex::kUp) ? -1 : 0;
    // The empty case must leave here: std::clamp with an upper bound of -1 below its lower bound
    // of 0 is undefined.
    if (step == 0 || Party::vCharinParty.empty()) return;
    // From -1, either key leads to row 0. With four members, a step down from row 3 gives 4, which
    // is held at 3.
    indexRow = std::clamp(indexRow + step, 0, Party::vCharinParty.size() - 1);
    scrMain->moveTo(indexRow * WindowKit::kPlayerRowHeight);
}

void TabParty::setPartyCommand() {
    if (indexRow == -1 || !GameScr::hParty.containsKey(Char::myChar()->idParty)) return;
    // A leader needs a row with a member in it, since kicking acts on that row; others only get to
    // leave, which needs no target.
    if (Char::myChar()->charID == Party::idleader && !Party::vCharinParty.has(indexRow)) return;
    // Just right of the member rows' right cap, which narrower tab pictures would otherwise cover.
    constexpr int kColumnLeft = 215;
    const int x = popupX + kColumnLeft, y = kTop + 2 * WindowKit::tabHeight();
    kich = WindowKit::makeTabButton("Kích", this, kKick, x, y);
    roi = WindowKit::makeTabButton("Rời", this, kLeave, x, y + 2 * cmdH);
    giaitan = WindowKit::makeTabButton("Giải tán", this, kDisband, x, y + 4 * cmdH);
}

mVector<Ref<Command>> TabParty::offeredButtons() const {
    // The three buttons are made together, so testing one is enough. A party of one is offered
    // none.
    if (!roi || !inParty() || Party::vCharinParty.size() <= 1) return {};
    return mVector(Party::gI()->isLeader ? std::vector{kich, giaitan, roi} : std::vector{roi});
}

void TabParty::updateKey() {
    const auto buttons = offeredButtons();
    WindowKit::updateListUnder(buttons, *scrMain);
    for (const auto& button : buttons) WindowKit::performIfTapped(button);
    tScreen::updateKey();
}

void TabParty::perform(int idAction, const std::any& /*p*/) {
    if (idAction == kKick) kickSelected();
    if (idAction == kLeave) Service::gI()->leaveParty(Type_Party::OUT_PARTY, Char::myChar()->charID);
    if (idAction == kDisband) Service::gI()->removeParty(Type_Party::DISBAND_PARTY);
}

void TabParty::kickSelected() const {
    // Only the character in row 0 may kick, and not itself. The test of member has to come first:
    // a member at indexRow proves that the list is not empty, so that first can be read.
    const Ref<Char> first = Party::vCharinParty.elementAt(0), member = Party::vCharinParty.elementAt(indexRow);
    const int ownId = Char::myChar()->charID;
    if (!member || first->charID != ownId || member->charID == ownId) return;
    Service::gI()->kickPlayeleaveParty(Type_Party::KICK_OUT_PARTY, member->charID);
}

void TabParty::paint(mGraphics& g) {
    WindowKit::paintVeil(g);
    Paint::paintFrameKovalt(popupX, kTop, kWidth, kHeight, g);
    if (inParty()) {
        paintMembers(g);
    } else {
        mFont::tahoma_7_white->drawString(g, mResources::NOT_TEAM, popupX + kWidth / 2, kListTop, mFont::CENTER);
    }
    for (const auto& button : offeredButtons()) button->paint(g);
    Paint::PaintBoxName("DANH SÁCH NHÓM", popupX + 67, kTop + 10, 100, g);
    tScreen::paint(g);
}

void TabParty::paintMembers(mGraphics& g) const {
    const mGraphics::Saved saved(g);
    const auto& members = Party::vCharinParty;
    const int x = popupX + 5;
    scrMain->setStyle(members.size(), WindowKit::kPlayerRowHeight, x, kListTop, kWidth - 3, 190, true, 1);
    scrMain->setClip(g);
    for (int i = 0; i < members.size(); ++i) {
        const Ref<Char> member = members.elementAt(i);
        const int y = kListTop + i * WindowKit::kPlayerRowHeight;
        WindowKit::paintPlayerRow(g, *member, x, y, i == indexRow);
        // Drawn after the row, so that the row's own painting cannot cover the leader's yellow
        // name.
        if (member->isLeader) mFont::tahoma_7_yellow->drawString(g, member->cName, x + 73, y + 8, mFont::LEFT);
        paintHeadIcon(g, member->head, x + 44, y + 20);
    }
}
