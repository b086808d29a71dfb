#pragma once

#include <string>

#include "core/Array.h"
#include "platform/Rect.h"
#include "windows/chat/FatherChat.h"

class mBitmap;

// The chat panel, which slides in from the left edge.
class GuiChatClanWorld : public IActionListener {
public:
    static constexpr int CHAT_WORLD = 0, CHAT_CLAN = 1;
    // The open button's action, and the icon bar's window id while the panel is open.
    static constexpr int kToggle = 22;
    // The slide offset, added to every x of the panel and its pages.
    static inline int xMove = 0;

    GuiChatClanWorld(int homeX, int homeY, Array<std::string> names);

    void Update();
    void UpdateKey();
    void KeyPress(int keyCode);
    void updatePointer();
    void Paint(mGraphics& g);
    void perform(int idAction, const std::any& p) override;
    // Starts sliding out, and tells the icon bar. Closes an open picker.
    void shut();
    // Where the frame is drawn now, in logical pixels; off the screen while the panel rests shut.
    Rect frame() const;

    Array<Ref<FatherChat>> fatherChat;
    int x = 0, y = 0;
    int selectTab = CHAT_WORLD;
    Ref<Command> bntOpen;
    // True while the panel is open or opening.
    bool moveClose = false;
    static constexpr int xBtnMove = FatherChat::popw + 10;

private:
    Ref<FatherChat> page() const { return fatherChat[selectTab]; }
    void Move();
    void setOpen(bool open);
    void dropFocus();
    void slide();
    void PaintFrameChat(mGraphics& g) const;
    void paintTab(mGraphics& g, int index, const Ref<mBitmap>& picture) const;

    Array<std::string> listNameTab;
    int v = 0;
};
