/*
 * Drives the canvas through a simulated host and checks which layer (screen, dialog, menu or
 * window) receives each key, tap and drag. A recording screen, Probe, stands as the current screen
 * in the first group, so its counters show exactly what leaked through to it. The later groups use
 * real windows and let a box arrive from the server in mid-press, then compare pictures, sent
 * messages and recorded actions before and after. Most cases follow one order: open a layer, tick
 * until it has settled, send input, tick again, then check. The last test covers what a logout and
 * a return to the login screen clear.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "account/screens/LoginScr.h"
#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "core/KeyCode.h"
#include "core/Types.h"
#include "core/mSystem.h"
#include "game/hud/GamePad.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "net/Cmd.h"
#include "net/Contans.h"
#include "net/Controller.h"
#include "net/Message.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "support/GameFixture.h"
#include "ui/Command.h"
#include "ui/dialog/MsgDlg.h"
#include "ui/menu/Menu.h"
#include "windows/WindowFixture.h"
#include "windows/character/TabBag.h"
#include "windows/character/TabScreenNew.h"
#include "windows/common/WindowKit.h"
#include "windows/quest/GuiQuest.h"
#include "windows/shop/ShopMain.h"
#include "windows/shop/ShopTables.h"
#include "windows/social/GuiFriend.h"
#include "windows/social/SubMenuContact.h"
#include "windows/trade/TradeGui.h"
#include "world/character/Char.h"
#include "world/item/ItemTemplates.h"

namespace {

using testing::ElementsAre;

// A screen that records instead of playing: each callback adds to a counter or list, and the tests
// read the differences. It is also the listener of the commands that the tests build, so a fired
// command shows up in actions in firing order.
struct Probe : tScreen, IActionListener {
    void keyPress(int keyCode) override {
        keys.push_back(keyCode);
        failIfAsked();
    }
    // The count goes up before the possible throw, so a failing tick still counts. releases and
    // pulses sample the canvas flags once per update: a flag left up for two ticks would count
    // twice, which is what the once-only tests rely on.
    void update() override {
        ++updates;
        releases += GameCanvas::isPointerJustRelease ? 1 : 0;
        pulses += GameCanvas::isEff1 ? 1 : 0;
        noteInput();
        failIfAsked();
    }
    // The input is noted before the base handling runs, so nothing that handling does to the key
    // state can hide it from the count.
    void updateKey() override {
        ++keyUpdates;
        noteInput();
        tScreen::updateKey();
    }
    void updatePointer() override { noteInput(); }
    // Adds at most one per call, however many inputs are up. Since update, updateKey and
    // updatePointer all call it, one tick can add several, so tests compare inputSeen with zero
    // and not with an exact number.
    void noteInput() {
        const auto any = [](const Array<bool>& keys) { return std::ranges::find(keys, true) != keys.end(); };
        inputSeen += GameCanvas::isPointerDown || GameCanvas::isPointerJustRelease || any(GameCanvas::keyPressed) ||
                             any(GameCanvas::keyHold) || GameCanvas::keyAsciiPress != 0
                         ? 1
                         : 0;
    }
    void paint(mGraphics& /*g*/) override { failIfAsked(); }
    void perform(int idAction, const std::any& /*p*/) override { actions.push_back(idAction); }
    // Shared by the key, update and paint callbacks, so one switch makes the three stages of a
    // frame throw.
    void failIfAsked() const {
        if (failing) throw std::runtime_error("probe");
    }

    std::vector<int> keys, actions;
    int updates = 0, keyUpdates = 0, releases = 0, pulses = 0, inputSeen = 0;
    bool failing = false;
};

class CanvasTest : public GameFixture {
protected:
    // The base fixture must be ready before the probe becomes the current screen; the probe itself
    // is built earlier, with the test object.
    void SetUp() override {
        GameFixture::SetUp();
        probe->switchToMe();
    }

    Ref<Probe> probe = makeRef<Probe>();
};

// The key is posted before the first step, yet keys is still empty after the tenth: input that
// arrives in the warm-up is dropped, not saved up for the first live tick.
TEST_F(CanvasTest, NothingRunsBeforeTheTenthTick) {
    Main fresh;
    host().post({.kind = InputEvent::Kind::KeyDown, .key = HostKey{'a'}});
    for (int i = 0; i < 9; ++i) host().step(fresh);
    EXPECT_EQ(probe->updates, 0);
    host().step(fresh);
    EXPECT_EQ(probe->updates, 1);
    EXPECT_THAT(probe->keys, ElementsAre());
}

// Seven presses give five codes. '/' and the keypad's Enter deliver nothing, Left arrives as -3
// and Backspace as -8, and the presses with the second argument true turn '2' into '@' and '-'
// into '_'.
TEST_F(CanvasTest, KeysReachTheScreenAsPhoneCodes) {
    // The keypad's Enter is not Return: the key map has no entry for it.
    for (const HostKey key : {HostKey{'a'}, HostKey{'/'}, HostKey::KeypadEnter, HostKey::Left, HostKey::Backspace}) {
        press(key);
    }
    press(HostKey{'2'}, true);
    press(HostKey{'-'}, true);
    EXPECT_THAT(probe->keys, ElementsAre('a', -3, -8, '@', '_'));
}

// Off the map 4 is not held while 7 is, so the block covers particular digits and not the whole
// row. The same key is held once isGameScr is set.
TEST_F(CanvasTest, DigitsSteerOnlyOnTheMap) {
    keyDown(HostKey{'4'});
    keyDown(HostKey{'7'});
    EXPECT_FALSE(GameCanvas::keyHold[4]);
    EXPECT_TRUE(GameCanvas::keyHold[7]);
    probe->isGameScr = true;
    keyDown(HostKey{'4'});
    EXPECT_TRUE(GameCanvas::keyHold[4]);
    tap(0, 0);
    EXPECT_FALSE(GameCanvas::keyHold[4]) << "a release lets go of every key";
}

// F1 runs the left command and Return the centre one. F2 adds nothing, since the probe sets no
// right command, and the tap on the left button gives the final 1.
TEST_F(CanvasTest, SoftKeysAndTapsRunTheScreensCommands) {
    probe->left = makeRef<Command>("left", probe, 1, std::any(), 10, 200);
    probe->center = makeRef<Command>("centre", probe, 2, std::any(), 200, 200);
    for (const HostKey key : {HostKey::F1, HostKey::Return, HostKey::F2}) press(key);
    tap(*probe->left);
    EXPECT_THAT(probe->actions, ElementsAre(1, 2, 1));
}

TEST_F(CanvasTest, ADialogTakesAllInputWhileTheScreenRunsOn) {
    GameCanvas::startOKDlg("Hello");
    keyDown(HostKey::Left);
    EXPECT_THAT(probe->keys, ElementsAre());
    EXPECT_FALSE(GameCanvas::keyHold[KeyIndex::kLeft]);
    // The two updates come from the one keyDown above: the box holds back the key but does not
    // stop the screen's ticks.
    EXPECT_EQ(probe->updates, 2);
    tap(*GameCanvas::msgdlg->center);
    EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(CanvasTest, AnOpenMenuTakesTheKeysWhileTheScreenRunsOn) {
    GameCanvas::menu->startAt(mVector<Ref<Command>>({makeRef<Command>("item", probe, 7)}));
    // Baselines taken once the menu is up, so the checks below measure just what happens under it.
    const int updates = probe->updates, keyUpdates = probe->keyUpdates;
    keyDown(HostKey{'7'});
    EXPECT_THAT(probe->keys, ElementsAre());
    // The canvas still marks the key as held, as the menu reads keys too; what must stay still is
    // the screen's own updateKey, checked by the unchanged count.
    EXPECT_TRUE(GameCanvas::keyHold[7]);
    EXPECT_GT(probe->updates, updates);
    EXPECT_EQ(probe->keyUpdates, keyUpdates);
    press(HostKey::F2);
    EXPECT_FALSE(GameCanvas::menu->showMenu);
}

// Each layer gets a held arrow, a typed letter and a tap that closes it, and the probe must see
// none of them in any of its three input callbacks. The closing tap is the delicate one, as the
// layer goes away because of it.
TEST_F(CanvasTest, ALayerOnTopUsesUpTheTapsAndKeysThatReachIt) {
    const struct {
        const char* name;
        std::function<void()> show;
    } layers[] = {
        {"message box", [] { GameCanvas::startOKDlg("Hello"); }},
        {"menu", [this] { GameCanvas::menu->startAt(mVector<Ref<Command>>({makeRef<Command>("item", probe, 7)})); }},
        {"villager panel", [] { GameCanvas::menu->startAtNPC({}, nullptr, "Hello"); }},
    };
    for (const auto& layer : layers) {
        SCOPED_TRACE(layer.name);
        layer.show();
        // Lets the layer finish opening before input is sent. The counter is cleared after that,
        // because the previous pass ended with a tap that the screen did see.
        tick(20);
        probe->inputSeen = 0;
        keyDown(HostKey::Left);
        press(HostKey{'a'});
        keyUp(HostKey::Left);
        // Outside the box, the row and the words alike: it closes the layer.
        tap(10, 10);
        tick(20);
        // Stops here if the layer is still up, since the zero below would then prove nothing about
        // the closing tap.
        ASSERT_FALSE(GameCanvas::currentDialog || GameCanvas::menu->showMenu);
        EXPECT_EQ(probe->inputSeen, 0);
        EXPECT_THAT(probe->keys, ElementsAre());
        tap(10, 10);
        EXPECT_GT(probe->inputSeen, 0) << "the screen's own taps again";
    }
}

// Ownership of a press is settled when the finger goes down. Begun on the box, its release stays
// hidden from the screen even though the box has gone by then; begun on the screen, its release is
// delivered once the box that came in between has gone.
TEST_F(CanvasTest, APressEndsOnTheLayerItBeganOnThoughTheBoxGoesFirst) {
    for (const bool onTheBox : {true, false}) {
        SCOPED_TRACE(onTheBox ? "on the box" : "on the screen");
        const int releases = probe->releases;
        if (onTheBox) GameCanvas::startOKDlg("Hello");
        pointerDown(GameCanvas::hw, GameCanvas::hh);
        if (!onTheBox) GameCanvas::startOKDlg("Hello");
        tick();
        GameCanvas::endDlg();
        tick();
        pointerUp(GameCanvas::hw, GameCanvas::hh);
        EXPECT_EQ(probe->releases - releases, onTheBox ? 0 : 1);
    }
    tap(10, 10);
    // One release from the pass on the screen, none from the pass on the box, and one from the
    // plain tap.
    EXPECT_EQ(probe->releases, 2);
}

// A layer that comes while the finger is down, as another player's request does, takes nothing of that press.
TEST_F(CanvasTest, APressThatBeganUnderALayerIsNeitherAnAnswerNorADismissal) {
    using Point = std::pair<int, int>;
    const auto centre = [](const Command& c) { return Point{c.x + c.w / 2, c.y + c.h / 2}; };
    const auto command = [this](const char* caption, int action) { return makeRef<Command>(caption, probe, action); };
    const struct {
        const char* name;
        // before may be left empty, so it is tested before it is called. show runs twice in a
        // pass, first to measure and then for real, so it has to work repeatedly.
        std::function<void()> before, show;
        // A function and not a point, because the button's place can be read only while the layer
        // is up.
        std::function<Point()> button;
    } layers[] = {
        {"a request",
         {},
         [&] { GameCanvas::startYesNoDlg("Trade?", command("Yes", 1), command("No", 2)); },
         [&] { return centre(*GameCanvas::msgdlg->left); }},
        {"a request over a box the finger is on", [] { GameCanvas::startOKDlg("Hello"); },
         [&] { GameCanvas::startYesNoDlg("Party?", command("Yes", 1), command("No", 2)); },
         [&] { return centre(*GameCanvas::msgdlg->left); }},
        // Its command closes it, so a firing shows as a box gone.
        {"a question on the soft keys",
         {},
         [] { GameCanvas::startYesNoDlg("Sure?", GameCanvas::ENDDLG, {}, GameCanvas::ENDDLG, {}); },
         [&] { return centre(*GameCanvas::msgdlg->left); }},
        {"a notice from the server",
         {},
         [&] { GameCanvas::startDlgTime("Notice", command("", 3), 60); },
         [&] { return centre(*GameCanvas::msgdlg->center); }},
        {"a menu",
         {},
         [&] { GameCanvas::menu->startAt(mVector<Ref<Command>>({command("item", 7)})); },
         [] {
             const Menu& menu = *GameCanvas::menu;
             return Point{menu.menuX + menu.menuW / 2, menu.menuY + menu.menuH / 2};
         }},
        {"a villager's words",
         {},
         [&] { GameCanvas::menu->startAtNPC(mVector<Ref<Command>>({command("Talk", 9)}), nullptr, "Hello"); },
         [&] { return centre(*GameCanvas::menu->next); }},
    };
    const auto layerShown = [] { return GameCanvas::currentDialog || GameCanvas::menu->showMenu; };
    // An unscoped enum, so the trace prints it as a number: release 0 slid onto the button, 1 was
    // held still on it, 2 ended beside the layer.
    enum Release { kSlidOntoTheButton, kHeldStillOnTheButton, kBesideTheLayer };
    for (const auto& layer : layers) {
        for (const Release release : {kSlidOntoTheButton, kHeldStillOnTheButton, kBesideTheLayer}) {
            SCOPED_TRACE(testing::Message() << layer.name << ", release " << release);
            // A trial showing, just to learn where the button lies. The layer is then taken down
            // again so that the press can begin without it.
            layer.show();
            tick(20);
            const Point button = layer.button();
            GameCanvas::endDlg();
            GameCanvas::menu->doCloseMenu();
            if (layer.before) layer.before();
            const Point end = release == kBesideTheLayer ? Point{10, 10} : button;
            // Holding still means the finger is already where the button will appear. The other
            // two cases start at 30, 30 and must travel, either to the button or to 10, 10, where
            // a fresh tap would dismiss the layer.
            const Point start = release == kHeldStillOnTheButton ? button : Point{30, 30};
            const int releases = probe->releases;
            probe->actions.clear();

            pointerDown(start.first, start.second);
            layer.show();
            tick(20);
            if (start != end) pointerMove(end.first, end.second);
            pointerUp(end.first, end.second);
            tick(30);
            // Still being shown proves that the release neither dismissed the layer nor ran a
            // command that closes it; the empty action list covers the commands that the probe
            // would record.
            EXPECT_TRUE(layerShown());
            EXPECT_THAT(probe->actions, ElementsAre());

            // A complete press and release, both made with the layer up, at the very point where
            // the stray release had no effect. This shows that the earlier press was ignored for
            // where it began and not for where it ended.
            tap(10, 10);
            tick(30);
            ASSERT_FALSE(layerShown()) << "a tap of its own closes it";
            EXPECT_THAT(probe->actions, ElementsAre());
            EXPECT_EQ(probe->releases, releases) << "nor did the screen see the release";
        }
    }
    tap(10, 10);
    EXPECT_GT(probe->releases, 0) << "the screen's own taps again";
}

// The key goes down while the menu is open and is still down when the menu closes. The screen must
// not take it over on its next tick, neither as a fresh press nor as a held key.
TEST_F(CanvasTest, ALetterTypedOnAMenuIsNotTypedUnderItOnceTheMenuGoes) {
    GameCanvas::menu->startAt(mVector<Ref<Command>>({makeRef<Command>("item", probe, 7)}));
    tick(20);
    keyDown(HostKey{'a'});
    GameCanvas::menu->doCloseMenu();
    probe->inputSeen = 0;
    tick();
    EXPECT_EQ(probe->inputSeen, 0);
    keyUp(HostKey{'a'});
}

// A drag of 19 pixels still counts as a selection and one of 40 does not. The five further ticks
// would raise the count above two if a release stayed visible for longer than one update.
TEST_F(CanvasTest, AReleaseIsSeenOnceAndADragIsNoTap) {
    drag(10, 10, 29, 10);
    EXPECT_TRUE(GameCanvas::isPointerSelect);
    drag(10, 10, 50, 10);
    EXPECT_FALSE(GameCanvas::isPointerSelect);
    tick(5);
    EXPECT_EQ(probe->releases, 2);
    ASSERT_FALSE(GameCanvas::listPoint.empty());
    tap(10, 10);
    EXPECT_TRUE(GameCanvas::listPoint.empty()) << "the trail of the last drag";
}

TEST_F(CanvasTest, APulseNeverLastsTwoTicks) {
    // As at the warm-up. The clock starts again for each test, and an earlier one in this process may have pulsed
    // later.
    GameCanvas::timeTickEff1 = mSystem::currentTimeMillis();
    tick();
    // Six jumps of one second give three pulses. If the flag stayed up until the next pulse was
    // due, the updates in between would count too and the total would be higher.
    for (int i = 0; i < 6; ++i) {
        Clock::advance(1000);
        tick();
    }
    EXPECT_EQ(probe->pulses, 3);
}

// The probe throws from its key, update and paint callbacks. update runs four times during the
// press, so the loop survives repeated throws, yet the list holds one entry for each stage.
TEST_F(CanvasTest, AFailureInInputTickOrPaintIsLoggedAndTheGameGoesOn) {
    probe->failing = true;
    press(HostKey{'a'});
    EXPECT_THAT(takeFailures(),
                testing::UnorderedElementsAre("input: probe", "tick: probe", "painting the screen: probe"));
    EXPECT_EQ(probe->updates, 4);
}

// The limit is exact: the notice is still up after the 80th tick and gone after the 81st.
TEST_F(CanvasTest, TheTopNoticeShowsForEightyTicks) {
    GameCanvas::StartDglThongBao("Hello");
    tick(80);
    EXPECT_TRUE(GameCanvas::isPaintThongBao);
    tick();
    EXPECT_FALSE(GameCanvas::isPaintThongBao);
}

// The separator is a dot, and a group keeps its leading zeros: 1050 is shown as 1.050 and not as
// 1.50.
TEST(Money, IsGroupedInThrees) {
    const std::pair<int, const char*> cases[] = {
        {999, "999"}, {1050, "1.050"}, {1000000, "1.000.000"}, {-999, "-999"}, {-1000, ""}};
    for (const auto& [amount, shown] : cases) EXPECT_EQ(GameCanvas::getMoneys(amount), shown);
}

class LayerOverWindow : public WindowFixture {};

// These windows pick their tab at every tick from where the pointer last was.
TEST_F(LayerOverWindow, APlaceThatTheWindowSawNoTapOnLeavesItsTabAlone) {
    const struct {
        const char* name;
        // These are looked up at each use and not stored once, because the windows and their
        // commands are reached through the icon bar, whose state changes as windows open and
        // close.
        std::function<Ref<Command>()> icon, close;
        std::function<int()> tab;
        // first is the tab that gives index 0, tapped to start from a known state. target is
        // another tab, on which the pointer is made to end up while a layer is in front.
        Rect first, target;
    } windows[] = {
        {"quest window",
         [] { return iconBar()->iconMission; },
         [] { return iconBar()->cmdClose; },
         [] { return iconBar()->quest->selectTab; },
         {370, 45, 20, 20},
         {370, 76, 20, 20}},
        {"character window", [] { return iconBar()->iconChar; }, [] { return GameCanvas::AllInfo->cmdClose; },
         [] { return GameCanvas::AllInfo->selectTab; }, TabScreenNew::stripButton(TabScreenNew::kBagTab),
         TabScreenNew::stripButton(TabScreenNew::kSkillTab)},
    };
    // The answers do nothing but close the layer, so a tap that happens to hit one leaves no other
    // trace on the window.
    const auto closing = [](const char* caption) {
        return makeRef<Command>(caption, GameCanvas::instance, GameCanvas::ENDDLG);
    };
    const struct {
        const char* name;
        std::function<void()> show;
    } layers[] = {
        {"a duel challenge", [&] { GameCanvas::startYesNoDlg("Duel?", closing("Yes"), closing("No")); }},
        {"a menu", [&] { GameCanvas::menu->startAt(mVector<Ref<Command>>({closing("item")})); }},
    };
    const auto openAfresh = [this](const Ref<Command>& icon) {
        // The bar hides itself a while after it came.
        if (!hud()->moveClose) showIconBar();
        open(icon);
    };
    for (const auto& window : windows) {
        for (const auto& layer : layers) {
            // false taps the target tab with the layer up. true presses inside the window first
            // and lets go over the tab once the layer has come. Either way the last pointer
            // position lies on the tab, and the window must not act on it.
            for (const bool pressedUnder : {false, true}) {
                SCOPED_TRACE(testing::Message() << window.name << ", " << layer.name
                                                << (pressedUnder ? ", let go on the tab" : ", tapped on the tab"));
                openAfresh(window.icon());
                tap(window.first);
                ASSERT_EQ(window.tab(), 0);
                const int x = window.target.x + window.target.w / 2, y = window.target.y + window.target.h / 2;
                // In the middle of the details, which no tap changes.
                if (pressedUnder) pointerDown(90, 120);
                layer.show();
                tick(20);
                if (pressedUnder) {
                    pointerMove(x, y);
                    pointerUp(x, y);
                    // It closes by a key, which leaves the pointer where it is.
                    press(HostKey::F2);
                } else {
                    tap(x, y);
                }
                // With the layer gone the window ticks on its own again. A remembered pointer
                // position would switch the tab during these ticks, so the check has to come after
                // them.
                tick(30);
                ASSERT_FALSE(GameCanvas::currentDialog || GameCanvas::menu->showMenu);
                EXPECT_EQ(window.tab(), 0);
                tap(*window.close());
                expectBackInGame();
            }
        }
        openAfresh(window.icon());
        // The control case: the same spot does change the tab when no layer is in the way, so the
        // zeros above do not come from a badly placed target.
        tap(window.target);
        EXPECT_NE(window.tab(), 0) << "its own tap";
        tap(*window.close());
    }
}

// Who asks, and the question, as the game server sends another player's request.
void receiveRequest(int command, int id) {
    // The id and the text length are each two bytes, high byte first. For id 5 the bytes are 0, 0,
    // 5, then 0, 3 for the length, then the three letters.
    Message message(command, bytes({0, id >> 8, id, 0, 3, 'a', 's', 'k'}));
    Controller::gI()->onMessage(message);
}

// Records actions without being a screen, for the tests that keep the real game screen current.
struct Listener : IActionListener {
    void perform(int idAction, const std::any& /*p*/) override { actions.push_back(idAction); }
    std::vector<int> actions;
};

// A press begun under a box that came meanwhile and let go there: what it dragged comes to rest, nothing fires, and
// the next press is a fresh one.
TEST_F(LayerOverWindow, ADragLetGoUnderABoxLeavesNothingInProgress) {
    using Point = std::pair<int, int>;
    constexpr int kPartner = 5, kNoTap = -1;
    const auto listener = makeRef<Listener>();
    const Ref<Char> partner = addPlayer(kPartner, kStartX + 30);
    // Fills slots 0 to 7, so that the trade test drags over occupied cells and its later tap on
    // cell 5 finds an item.
    for (int slot = 0; slot < 8; ++slot) addBagItem(slot, kSword);
    // Resets the static flag in a destructor, so it is put back even when an ASSERT leaves the
    // test early and later tests do not start with the analog pad.
    const struct Restore {
        ~Restore() { GuiMain::isAnalog = false; }
    } restore;
    const auto nothing = [] {};
    const struct {
        const char* name;
        std::function<void()> open;
        // The places that the press goes down on and moves to, and that a fresh tap goes to once the box has gone.
        std::function<Point(int)> place;
        // Arguments for place, not coordinates. kNoTap marks the pads, which have no row or cell
        // to tap afterwards.
        int from, to, tapped;
        // Under the box, after the release; and after the tap.
        std::function<void()> expectAtRest, expectTap;
    } holders[] = {
        {"the button pad", nothing,
         [](int) {
             return Point{GuiMain::xR, GuiMain::yR};
         },
         0, 0, kNoTap, [] { EXPECT_EQ(tScreen::keyTouch, -1) << "the arrow is still lit"; }, nothing},
        {"the analog pad", [] { GuiMain::isAnalog = true; },
         [](int i) {
             // Index 0 is the pad's centre and index 1 lies 15 pixels to its right, enough of a
             // push to steer.
             return Point{GuiMain::xCenter + 15 * i, GuiMain::yU};
         },
         0, 1, kNoTap, [] { EXPECT_FALSE(hud()->gamePad->isGamePad) << "the pad is still steering"; }, nothing},
        // Row 1 is "Kết bạn".
        {"the contact pop-up's list",
         [&] {
             // The holder before this one switched the analog pad on, so it is switched off here
             // and not only at the end.
             GuiMain::isAnalog = false;
             me()->charFocus = partner;
             iconBar()->openContact();
             tick(3);
         },
         [](int row) {
             // Rows are 30 pixels apart: the drag goes from row 2 at 175 to row 3 at 205, and the
             // later tap on row 1 lands at 145. Using a third row shows that the choice comes from
             // the new tap and not from the drag.
             return Point{GameCanvas::hw, 115 + 30 * row};
         },
         2, 3, 1, nothing,
         [] {
             EXPECT_EQ(SentMessages::take(),
                       (SentMessages::List{{Cmd::FRIEND, bytes({Type_Friend::INVITE, 0, kPartner})}}));
             expectBackInGame();
         }},
        {"the trade window's bag",
         [&] {
             me()->partnerTrade = partner;
             iconBar()->iconTrade->performAction();
             tick(20);
         },
         [](int cell) {
             // Cells are 30 pixels apart, so cell 5 lies at popupX + 185.
             return Point{iconBar()->trade->popupX + 35 + 30 * cell, iconBar()->trade->popupY + 167};
         },
         0, 1, 5, nothing,
         [this] {
             EXPECT_EQ(iconBar()->trade->indexSelect, 5);
             tap(*iconBar()->cmdClose);
             // Throws away what closing the trade sent, so the next holder starts with an empty
             // list.
             SentMessages::take();
             expectBackInGame();
         }},
        {"a menu's row",
         [&] {
             const auto entry = [&](int action) { return makeRef<Command>("entry", listener, action); };
             GameCanvas::menu->startAt(mVector<Ref<Command>>({entry(0), entry(1), entry(2)}));
             tick(20);
         },
         [](int entry) {
             const Menu& menu = *GameCanvas::menu;
             return Point{menu.menuX + menu.menuW * entry + menu.menuW / 2, menu.menuY + menu.menuH / 2};
         },
         0, 1, 2, nothing,
         [&] {
             tick(30);
             EXPECT_THAT(listener->actions, ElementsAre(2));
             EXPECT_FALSE(GameCanvas::menu->showMenu);
         }},
    };
    for (const auto& holder : holders) {
        SCOPED_TRACE(holder.name);
        standAt(kStartX);
        holder.open();
        listener->actions.clear();
        // Worked out after open, since several places are read from the window or menu that has
        // just appeared.
        const Point from = holder.place(holder.from), to = holder.place(holder.to);
        pointerDown(from.first, from.second);
        tick(2);
        pointerMove(to.first, to.second);
        tick(2);
        // The request arrives with the finger still down and after it has moved, so the drag is
        // already under way when the box covers it.
        receiveRequest(Cmd::PARTY, kPartner);
        tick(2);
        pointerUp(to.first, to.second);
        tick(3);
        ASSERT_TRUE(GameCanvas::currentDialog);
        holder.expectAtRest();
        EXPECT_THAT(listener->actions, ElementsAre());
        // Taken after the release and compared once the box has gone, so it catches a direction
        // that stayed set under the box and would move the character when play resumes.
        const int x = me()->cx;

        answerYes();
        tick(3);
        SentMessages::take();
        EXPECT_EQ(me()->cx, x) << "the character walks on";
        if (holder.tapped == kNoTap) continue;
        // Looked up again, because the layout is read live and time has passed since the press.
        const Point tapped = holder.place(holder.tapped);
        tap(tapped.first, tapped.second);
        tick(2);
        holder.expectTap();
    }
}

// A button held when a box comes and let go under it: it looks at rest under the box, and nothing fires.
TEST_F(LayerOverWindow, AButtonLetGoUnderABoxLooksAtRest) {
    constexpr int kPartner = 5;
    addPlayer(kPartner, kStartX + 30);
    const auto listener = makeRef<Listener>();
    const struct {
        const char* name;
        std::function<Ref<Command>()> open;
        std::function<void()> close;
    } buttons[] = {
        {"the potion button", [] { return hud()->btnUseHp; }, [] {}},
        {"the quest window's close button",
         [this] {
             open(iconBar()->iconMission);
             return iconBar()->cmdClose;
         },
         [this] { tap(*iconBar()->cmdClose); }},
        {"the bag's use button",
         [this] {
             addBagItem(0, kSword);
             open(iconBar()->iconChar);
             tap(TabScreenNew::stripButton(TabScreenNew::kBagTab));
             // A chosen item shows the buttons.
             tap(MainTabNew::xBegin + 10, MainTabNew::yBegin + 10);
             return GameCanvas::AllInfo->getCurrentTab().as<TabBag>()->cmdSelect;
         },
         [this] { tap(*GameCanvas::AllInfo->cmdClose); }},
    };
    const auto showBox = [this] {
        receiveRequest(Cmd::PARTY, kPartner);
        tick(3);
        ASSERT_TRUE(GameCanvas::currentDialog);
    };
    // Closes by key so that the pointer is not used: a tap here would itself reset the press state
    // under test.
    const auto closeBox = [this] {
        press(HostKey::F2);
        tick(3);
        ASSERT_FALSE(GameCanvas::currentDialog);
    };
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.name);
        const Ref<Command> command = button.open();
        SentMessages::take();
        // The real owner is kept aside while the recording listener takes its place. It must be
        // put back before close, which for the quest window taps this very command.
        const Weak<IActionListener> owner = command->actionListener;
        command->actionListener = listener;
        const Rect area{command->x, command->y, command->w, command->h};
        showBox();
        // The reference picture is taken with the same box open, so that the comparison below
        // shows a difference in the button and not one made by the box.
        const std::vector<int> atRest = picture(area);
        closeBox();
        SentMessages::take();

        pointerDown(area.x + area.w / 2, area.y + area.h / 2);
        tick(2);
        // Makes sure that the press really landed on the button; without it the checks that
        // nothing is focused or fired could pass for no reason.
        ASSERT_TRUE(command->looksFocused()) << "held";
        showBox();
        pointerUp(area.x + area.w / 2, area.y + area.h / 2);
        tick(3);
        EXPECT_FALSE(command->looksFocused());
        EXPECT_EQ(picture(area), atRest);
        EXPECT_EQ(SentMessages::take(), SentMessages::List{});
        closeBox();
        SentMessages::take();
        // Gives the button time to act late, now that the box no longer covers it.
        tick(3);
        EXPECT_THAT(listener->actions, ElementsAre());
        EXPECT_FALSE(command->isFocus);
        command->actionListener = owner;
        button.close();
        expectBackInGame();
    }
}

// A row held until it was selected, then let go under a box: once the box is answered, the list looks and acts as
// it did before the press.
TEST_F(LayerOverWindow, ARowHeldAndLetGoUnderABoxIsNeitherShownNorChosen) {
    using Point = std::pair<int, int>;
    // kHoldFrames is how long the finger rests before the row must look selected. kPulseFrames is
    // how long the picture may take to match again, as the marks around a cell are animated.
    constexpr int kPartner = 5, kHoldFrames = 8, kPulseFrames = 12;
    // The actions of the menu's entries.
    constexpr int kFirst = 1, kHeld = 2;
    const Ref<Char> partner = addPlayer(kPartner, kStartX + 30);
    const auto listener = makeRef<Listener>();
    // The order matters: Mai is the first row and so selected on opening, while Lan is the second
    // row, the one that is held.
    for (const char* name : {"Mai", "Lan", "Hoa"}) {
        auto record = makeRef<Char>();
        record->cName = name;
        me()->vFriend.add(record);
    }
    addBagItem(0, kSword);
    addBagItem(1, kManaPotion);
    const auto asks = [](const std::string& name) { return dialogText().find(name) != std::string::npos; };
    const struct {
        const char* name;
        std::function<void()> open;
        std::function<Point()> row;
        std::function<Rect()> area;
        // What would choose the selected row now, and whether it chose the held one.
        std::function<void()> choose;
        // Each list puts a different thing in the held row than in the row selected at the start,
        // so the outcome of choose tells which of them was taken.
        std::function<bool()> chosen;
        std::function<void()> close;
    } lists[] = {
        {"a menu",
         [&] {
             const auto entry = [&](int action) { return makeRef<Command>("entry", listener, action); };
             GameCanvas::menu->startAt(mVector<Ref<Command>>({entry(kFirst), entry(kHeld), entry(kHeld + 1)}));
             tick(20);
             // The first entry, chosen by a key before the press.
             press(HostKey::Right);
         },
         [] {
             const Menu& menu = *GameCanvas::menu;
             return Point{menu.menuX + menu.menuW + menu.menuW / 2, menu.menuY + menu.menuH / 2};
         },
         [] {
             const Menu& menu = *GameCanvas::menu;
             return Rect{menu.menuX, menu.menuY, 3 * menu.menuW, menu.menuH};
         },
         [this] {
             press(HostKey::Return);
             tick(30);
         },
         [&] { return std::ranges::find(listener->actions, kHeld) != listener->actions.end(); },
         [&] {
             // The entry picked by key before the press is the one that Return ran, so the held
             // row did not replace the selection.
             EXPECT_THAT(listener->actions, ElementsAre(kFirst));
             if (GameCanvas::menu->showMenu) press(HostKey::F2);
         }},
        {"the shop's shelf",
         [this] {
             ShopTables::idMenu = {0};
             ShopTables::nameMenu = {"Weapons"};
             // A sword, a potion and a sword: the held second cell is the only potion, so its name
             // in the purchase question would mean that the held cell had been chosen.
             ShopTables::getItemList(0, {kSword, kManaPotion, kSword});
             open(iconBar()->iconShop);
         },
         // The second cell; the first is selected when the shelf opens.
         [] {
             return Point{iconBar()->shop->x + 37 + 34, iconBar()->shop->y + 64};
         },
         [] {
             return Rect{iconBar()->shop->x, iconBar()->shop->y, 200, 200};
         },
         [this] { tap(*iconBar()->shop->cmdMua); }, [&] { return asks(ItemTemplates::get(kManaPotion)->name); },
         [this] {
             GameCanvas::endDlg();
             tap(*iconBar()->cmdClose);
         }},
        // The first friend is selected when the list opens.
        {"the friends list",
         [this] {
             open(iconBar()->iconContact);
             tap(*Ref(iconBar()->subMenu.as<SubMenuContact>()->iconSubFriend));
             tick();
         },
         [] {
             return Point{GameCanvas::hw, iconBar()->friend_->popupY + 60 + 50};
         },
         [] {
             return Rect{iconBar()->friend_->popupX, iconBar()->friend_->popupY, iconBar()->friend_->popupW, 200};
         },
         [this] { tap(*iconBar()->friend_->btnUnfriend); }, [&] { return asks("Lan"); },
         [this] {
             GameCanvas::endDlg();
             tap(*iconBar()->cmdClose);
         }},
        {"the trade window's bag",
         [&, this] {
             me()->partnerTrade = partner;
             iconBar()->iconTrade->performAction();
             tick(20);
             // Selects the first bag cell, which holds the sword, by an ordinary tap. The press
             // under test then goes to the next cell, with the mana potion.
             tap(iconBar()->trade->popupX + 35, iconBar()->trade->popupY + 167);
         },
         [] {
             return Point{iconBar()->trade->popupX + 35 + 30, iconBar()->trade->popupY + 167};
         },
         [] {
             return Rect{iconBar()->trade->popupX, iconBar()->trade->popupY + 140, 280, 80};
         },
         [this] { tap(*iconBar()->trade->cmdUpItem); },
         [] {
             const auto moved = SentMessages::take(Cmd::TRADE);
             // The last byte of the latest trade message names the item that was put up. The
             // emptiness test must come first, as back needs at least one element.
             return !moved.empty() && moved.back()[moved.back().size() - 1] == kManaPotion;
         },
         [this] {
             tap(*iconBar()->cmdClose);
             SentMessages::take();
         }},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        list.open();
        const Point row = list.row();
        const std::vector<int> atRest = picture(list.area());
        pointerDown(row.first, row.second);
        tick(kHoldFrames);
        // Without a visible change here the row was never selected, and finding the old picture
        // again later would show nothing.
        ASSERT_NE(picture(list.area()), atRest) << "the held row is selected";
        receiveRequest(Cmd::PARTY, kPartner);
        tick(2);
        pointerUp(row.first, row.second);
        tick(3);
        ASSERT_TRUE(GameCanvas::currentDialog);
        press(HostKey::F2);
        tick(3);
        ASSERT_FALSE(GameCanvas::currentDialog);
        SentMessages::take();

        // Within a breath of the marks around a selected cell.
        EXPECT_TRUE(tickUntil([&] { return picture(list.area()) == atRest; }, kPulseFrames));
        // A matching picture is not enough, since the list could look restored and still act on
        // the held row, so the selection is used as well.
        list.choose();
        EXPECT_FALSE(list.chosen());
        list.close();
        tick(20);
        expectBackInGame();
    }
}

class ResetTest : public WorldFixture, public testing::WithParamInterface<bool> {};

// Runs once for each way out of the world. Both must end at the login screen with the game screen
// dropped and the tab state cleared; they differ in whether the player's character survives.
TEST_P(ResetTest, LeavesTheWorldAndItsWindows) {
    const bool logout = GetParam();
    const Ref<Char> player = Char::myChar();
    // Sets the tab state by hand so that the reset has something to clear; otherwise the checks on
    // it could pass without any work done.
    MenuIcon::isShowTab = true;
    MenuIcon::lastTab.addElement("1");
    if (logout) {
        GameCanvas::instance->perform(GameCanvas::cLogout, {});
    } else {
        GameCanvas::resetToLoginScr();
    }
    tick();
    EXPECT_EQ(GameCanvas::currentScreen, LoginScr::gI());
    EXPECT_FALSE(GameCanvas::gameScr);
    EXPECT_FALSE(MenuIcon::isShowTab);
    EXPECT_TRUE(MenuIcon::lastTab.empty());
    // A logout replaces the character, while a plain reset keeps the same one, so the expected
    // result is the opposite of the parameter.
    EXPECT_EQ(Char::myChar() == player, !logout);
}

// Bool supplies false and then true: first the direct reset to the login screen, then the logout
// command.
INSTANTIATE_TEST_SUITE_P(LostOrLoggedOut, ResetTest, testing::Bool());

}  // namespace
