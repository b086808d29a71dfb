#pragma once

#include <any>
#include <string>

#include "core/HeldFlags.h"
#include "core/Ref.h"
#include "core/mVector.h"

class Char;
class Command;
class IActionListener;
class MenuIcon;
class Scroll;
class mBitmap;
class mGraphics;

// What the windows have in common.
namespace WindowKit {

inline constexpr int kPlayerRowHeight = 50;

// The size of an item cell and of a side tab, which their pictures decide.
int cellWidth();
int cellHeight();
int tabWidth();
int tabHeight();
// From one side tab to the next.
int tabPitch();

Ref<Command> makeButton(const std::string& caption, const Weak<IActionListener>& listener, int action, int x, int y,
                        const Ref<mBitmap>& picture, const Ref<mBitmap>& focusPicture);
Ref<Command> makeWideButton(const std::string& caption, const Weak<IActionListener>& listener, int action, int x,
                            int y);
Ref<Command> makeTabButton(const std::string& caption, const Weak<IActionListener>& listener, int action, int x, int y);
// Puts a close button's top right corner at the point.
void placeClose(const Ref<Command>& cmd, int right, int top);

// Consumes the tap and performs the command, if it was tapped or the key (a KeyIndex) is down.
bool performIfTapped(const Ref<Command>& cmd);
bool performIfTappedOrKey(const Ref<Command>& cmd, int keyIndex);

// A press that hid or closed a layer of a window is used up there: its moves and its release reach nothing else.
// The rest of the current tick no longer sees a tap or a release; PointerHeldBack keeps the moves from later steps.
// Call it before performing a command, which clears the pointer.
void usePress();
// True from usePress() to the end of the tick in which that press comes up, or until a new press begins.
bool isPressUsed();

// Keeps the pointer from a step of a screen or window for its span: while a used-up press lasts, or when `hold`.
class PointerHeldBack {
public:
    explicit PointerHeldBack(bool hold = false);
    ~PointerHeldBack();
    PointerHeldBack(const PointerHeldBack&) = delete;
    PointerHeldBack& operator=(const PointerHeldBack&) = delete;

private:
    bool held_;
    HeldFlags<5> pointer_;
};

// Gives the list the pointer, except for a press on one of the buttons that overlap its edge.
void updateListUnder(const mVector<Ref<Command>>& buttons, Scroll& list);
// A scroller that starts without a selection.
Ref<Scroll> makeUnselectedScroll();

// "Có" performs the action with `subject`, so that it acts on what the question named.
void askYesNo(const std::string& question, const Weak<IActionListener>& listener, int action, const std::any& subject);

Ref<MenuIcon> iconBar();
void closeBarWindows();
// Makes the running game current again, without entering the map anew.
void returnToGame();

void paintVeil(mGraphics& g);
void paintCentred(mGraphics& g, const Ref<mBitmap>& picture, int x, int y);
// Tiles that overlap by a pixel.
void paintDivider(mGraphics& g, const Ref<mBitmap>& tile, int x, int y, int count);
// A white caption on the name plate, centred on the point.
void paintHeading(mGraphics& g, const std::string& text, int x, int y);
// A row of the friend and party lists.
void paintPlayerRow(mGraphics& g, const Char& player, int x, int y, bool highlighted);

}  // namespace WindowKit
