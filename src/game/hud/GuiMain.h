#pragma once

#include <any>
#include <array>
#include <cstdint>

#include "app/tScreen.h"
#include "core/Ref.h"
#include "core/mVector.h"
#include "game/QuickSlot.h"
#include "game/control/TargetCycle.h"
#include "ui/IActionListener.h"

class Command;
class GamePad;
class ItemThucAn;
class MenuIcon;
class TField;
class mBitmap;
class mGraphics;

// The head-up display over the game screen. It is never the current screen.
class GuiMain : public tScreen, public IActionListener {
public:
    static constexpr int kActionToggleBar = 27, kActionNextTarget = 30, kActionUseHp = 31, kActionUseMp = 32,
                         kActionMapChat = 33;

    static inline bool isAnalog = false;
    static inline Ref<GamePad> gamePad;
    // Centres of the button pad's arrows and of its middle.
    static inline int xL = 0, yL = 0, xR = 0, yR = 0, xU = 0, yU = 0, xCenter = 0, yCenter = 0;
    // The running food buffs.
    static inline mVector<Ref<ItemThucAn>> vecItemOther;
    // Never drawn: its text is typed in the on-screen keyboard.
    static inline Ref<TField> tfchatMap;

    GuiMain();

    void update() override;
    // Only while the chat panel is shut.
    void UpdateKey();
    void keyPress(int keyCode) override;
    void Paint(mGraphics& g);
    void perform(int idAction, const std::any& p) override;

    // The button of a quick slot.
    Ref<Command> slotButton(int slot) const;
    // The press under way began on the bar where it was drawn. It is the bar's wherever it goes: nothing drawn under
    // the bar takes it, nor anything it is let go over.
    bool ownsPress() const;

    // Places the button pad and makes a new analog pad.
    static void layOutPads();
    // True when the touch was meant for a control.
    static bool updateKeyTouchControl();
    // A press let go where the pads did not see it, as under a box, leaves no arrow lit and the knob at home.
    static void restPadsAfterUnseenRelease();
    static void paintTouchControl(mGraphics& g);

    Ref<Command> bntCharBoard, bntAttack, bntAttack_1, bntAttack_2, bntAttack_3, bntAttack_4;
    Ref<Command> btnChangeFocus, btnUseHp, btnUseMp, btnChatMap;
    Ref<MenuIcon> menuIcon;

    // The icon bar is slid away, and the combat controls show in its place.
    bool moveClose = false;
    // The bar's resting row, its offset from there, and its speed.
    int y = 0, xMove = 0, v = 0, limMove = 45;
    // Seconds after `timestart` at which the bar hides by itself.
    int timeoff = 10;
    std::int64_t timestart = 0;
    TargetCycle targets;

private:
    struct Centre {
        int x = 0, y = 0;
    };
    // How the screen stood when the press under way went down.
    struct PressStart {
        int number = -1;
        bool barShown = false, onBar = false;
    };

    Ref<Command> makeButton(int action, int left, int top, const Ref<mBitmap>& picture,
                            const Ref<mBitmap>& focusPicture);
    void layOutButtons();
    void layOutSlots();
    void notePressStart();
    bool isOnBar(int x, int y) const;
    // The pads, the fire zone and the mail icon take no press that began while the bar was shown in their place.
    bool controlsMayTakePress() const;
    void useUpPressOnHiddenBar() const;
    void slideIconBar();
    void hideIconBar();
    static void updateMapChat();
    bool updateButtons() const;

    void paintBars(mGraphics& g) const;
    void paintPortrait(mGraphics& g) const;
    void paintControls(mGraphics& g) const;
    void paintSlots(mGraphics& g) const;

    std::array<Centre, QuickSlot::kCount> xySkill{};
    PressStart pressStart;
};
