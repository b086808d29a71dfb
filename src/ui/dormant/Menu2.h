#pragma once

#include <cstdint>
#include <string>

#include "core/mVector.h"
#include "platform/Rect.h"
#include "ui/Command.h"
#include "ui/DragGesture.h"
#include "ui/dormant/RunText.h"
#include "ui/dormant/iCommand.h"

// A titled menu: a strip of cells, a list, a conversation or a bar of buttons. A choice only closes it; the caller
// reads menuSelectedItem.
class Menu2 : public virtual Object, public DragGesture {
public:
    static constexpr std::int8_t NORMAL = 0, NPC_MENU = 1, QUICK_MENU = 2;
    // Placements. Any other number centres the list.
    static constexpr int kStrip = -1, kBottomLeft = 0, kBottomRight = 1, kCentre = 2, kTopLeft = 3;

    static inline std::int8_t isNPCMenu = NORMAL;
    // The list has a band that names one of vecFocus.
    static inline bool isGiaotiep = false;
    static inline bool isPaint = true, isLoadData = true;
    static inline int cmtoX = 0, cmx = 0, cmxLim = 0, xc = 0, ww = 0;

    void startAt(const mVector<Ref<Command>>& items, int placement, const std::string& name, bool isFocus,
                 const mVector<std::string>& mfocus);
    // Takes only the captions of the entries.
    void setinfoDynamic(const mVector<Ref<Command>>& menulist, int placement, int idmenu, int idnpc,
                        const std::string& name);
    void startAt_NPC(const mVector<Ref<Command>>& items, const std::string& name, int idNPC, std::int8_t type,
                     bool isQuest, int archor);
    void setAt_Quick();
    void setPos();
    void setPosNPC();
    void resetBegin();

    void updateMenu();
    void updateMenuKey();
    void updatePos_LEFT_RIGHT();
    void update_Pos_UP_DOWN();
    void moveCamera();

    void commandPointer(int index, int subIndex);
    void doCloseMenu();

    void paintMenu(mGraphics& g) const;
    void paint_NPC_MENU(mGraphics& g) const;
    static void paintRectNice(mGraphics& g, int xTab, int yTab, int wTab, int hTab, int colorBack);

    bool isShowMenu = false;
    mVector<Ref<Command>> menuItems;
    mVector<Ref<iCommand>> quickButtons;
    int menuSelectedItem = 0;
    mVector<std::string> vecFocus;
    int SelectFocus = 0;
    // The title, or the words of a conversation.
    std::string nameMenu;
    int pos = 0;
    // menuW is the length of a cell along the scrolling direction; menuTemY slides toward menuY.
    int menuX = 0, menuY = 0, menuTemY = 0, menuW = 0, menuH = 0;
    // Height of what stands above the list's rows, and how many rows fit.
    int hPlus = 0, sizeMenu = 0;
    int waitToPerform = 0;

    RunText runText;
    int archorRunText = 0;
    int IdMenu = 0, IdNpc = 0;
    std::int8_t typeO = 0;
    // The centre of the conversation's first button, and the gap between its buttons.
    int xBegin = 0, w2cmd = 0;

    // The quick bar stands at the left, and how much of it has opened.
    bool isPosPoint = false;
    int hShow = 0;

private:
    Axis axis() { return {cmx, cmtoX, cmvx, cmdx, cmxLim}; }
    void open(std::int8_t kind);
    void appendClose();
    void layOutStrip();
    void layOutList();
    bool isHorizontal() const { return isNPCMenu == QUICK_MENU || pos == kStrip; }
    void handleKeys();
    void followPointer(int p, int start, bool tapSelects);

    void paintStrip(mGraphics& g) const;
    void paintList(mGraphics& g) const;
    void paintFocusBand(mGraphics& g) const;
    void paintQuickBar(mGraphics& g) const;
    void paintCell(mGraphics& g, int index, const Rect& cell) const;

    int cmvx = 0, cmdx = 0;
};
