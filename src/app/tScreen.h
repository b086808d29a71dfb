#pragma once

#include "core/Ref.h"

class Command;
class iCommand;
class mGraphics;

struct mScreen {
    static constexpr int HSTRING = 12;
};

// Base of every screen and of most windows: three soft-key commands and the bar that paints them.
class tScreen : public virtual Object {
public:
    // The highlighted soft key: -1 none, 0 left, 1 centre, 2 right. Screens use further values for their own buttons.
    static inline int keyTouch = -1;
    static inline int ITEM_HEIGHT = 36, cmdW = 140, cmdH = 22;
    static inline int width = 0, height = 0;
    static inline bool fullScreen = false;
    static inline Ref<iCommand> left1, right1, center1;
    // Where the character window returns to.
    static inline Weak<tScreen> lastScreen;

    virtual void switchToMe();
    // Called on the screen being shown, not on the one being left.
    virtual void unLoad() {}
    virtual void keyPress(int /*keyCode*/) {}
    virtual void update() {}
    virtual void updateKey();
    virtual void updatePointer();
    virtual void paint(mGraphics& g);

    // Whether the command was tapped.
    static bool getCmdPointerLast(const Ref<Command>& cmd);
    // Drops the pending release, the fire key and the highlight, so that nothing else acts on a tap.
    static void consumeTap();
    static void resetTranslate(mGraphics& g);
    static void initPos();
    static void paintCmd(mGraphics& g);
    void commandPointer(int /*index*/, int /*subIndex*/) {}

    Ref<Command> left, center, right, cmdClose;
    bool isGameScr = false;
    bool isConnect = false, connectCallBack = false, isCloseConnect = false;

private:
    static void performFixed(const Ref<iCommand>& button);
};
