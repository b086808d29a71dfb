#pragma once

#include <any>
#include <string>

#include "app/tScreen.h"
#include "core/Ref.h"
#include "core/mVector.h"
#include "ui/IActionListener.h"

class Command;
class GuiContact;
class GuiFriend;
class GuiQuest;
class ShopMain;
class TabParty;
class TradeGui;
class mGraphics;

// The row of icons at the bottom of the HUD, and the host of the windows that open from it.
// They share one close button, `cmdClose`.
class MenuIcon : public tScreen, public IActionListener {
public:
    // Window ids, which are also the actions of perform().
    static constexpr int kNone = 0, kChatPanel = 22, kClose = 28, kCharacter = 35, kQuests = 36, kShop = 37,
                         kTrade = 38, kContactMenu = 39, kFriends = 40, kParty = 42, kContact = 43, kLogout = 44,
                         kSettings = 45, kFightFlag = 46;

    // The ids of the open windows in decimal, oldest first.
    static inline mVector<std::string> lastTab;
    // A window is open, so the world takes no input.
    static inline bool isShowTab = false;

    MenuIcon(int x, int y);

    void perform(int idAction, const std::any& p) override;
    void update() override;
    void updateKey() override;
    virtual void SetPosClose(const Ref<Command>& /*cmd*/) {}
    virtual void PaintIcon(mGraphics& g);

    // Records a window as open and gives it the input and the close button, which the caller then places.
    void pushWindow(int id);
    // Opens the pop-up for the player in focus.
    void openContact();
    // Closes every open window, as the close button does, but leaves the bar's slide and the pointer alone.
    void closeWindows();
    // Hands the close button back to a window that lay below a closed one.
    void setPostCloseTab(int indexTab);

    int x = 0, y = 0, width = 430;
    // The window that takes the input; kNone for the icons.
    int indexpICon = kNone;
    bool paintButtonClose = false;
    Ref<Command> iconChar, iconMission, iconShop, iconContact, iconImprove, iconTrade, iconPK, iconLogout;

    Ref<GuiFriend> friend_;
    Ref<ShopMain> shop;
    Ref<GuiQuest> quest;
    Ref<TradeGui> trade;
    Ref<GuiContact> contact;
    Ref<TabParty> party;
    Ref<MenuIcon> subMenu;

protected:
    // For a sub-menu, which builds its own icons.
    MenuIcon() = default;

private:
    void InitComand();
    void updateIconKeys() const;
    // True when the window keeps the input from the sub-menu.
    bool updateWindowKeys() const;
    void dropWindow(int id);
    template <class WindowType, class Slot>
    void open(int id, Slot& slot, int left, int top);
    void openCharacter();
    void openShop();
    void openTrade();
    void paintWindows(mGraphics& g) const;
};
