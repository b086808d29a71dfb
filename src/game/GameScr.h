#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "app/tScreen.h"
#include "core/Array.h"
#include "core/Ref.h"
#include "core/mHashtable.h"
#include "core/mVector.h"
#include "graphics/mBitmap.h"
#include "ui/IActionListener.h"
#include "windows/chat/IChatable.h"

class Arrowpaint;
class Char;
class Command;
class EffectCharPaint;
class GuiChatClanWorld;
class GuiContact;
class GuiMain;
class InfoServer;
class ItemMap;
class ItemOptionTemplate;
class MainEffect;
class Mob;
class Npc;
class Part;
class Party;
class QShortQuest;
class QuickSlot;
class Scroll;
class Skill;
class SkillPaint;
class mGraphics;

// The in-world screen. Its class-wide fields are the world state that the whole client shares; they outlive the
// instance, which is dropped on the return to the login screen.
class GameScr : public tScreen, public IActionListener, public IChatable {
public:
    // Actions of perform().
    static constexpr int kActionNpcQuest = 10, kActionToLogin = 9999;
    // Actions of actionPerform().
    static constexpr int kActionSendPrivateChat = 13, kActionPickEmoticon = 14;
    static constexpr int kActionMenu = 11000, kActionFocus = 11001;
    static constexpr int kActionAcceptParty = 111037, kActionAcceptFriend = 111038, kActionAcceptTrade = 111039;
    // More of them, which no command of the running game carries. The zone's argument is an int.
    static constexpr int kActionShowBag = 20, kActionChangeZone = 11067, kActionChangePrivatePass = 11000673;
    static constexpr int kActionReportNext = 11000674, kActionReportDone = 11000675;
    // Styles of startFlyText().
    static constexpr int kFlyDamage = 0, kFlyExperience = 1, kFlyMana = 2;

    // What is on the map.
    static inline mVector<Ref<Char>> vCharInMap, charnearByme;
    static inline mVector<Ref<Mob>> vMob;
    static inline mVector<Ref<Npc>> vNpc;
    static inline mVector<Ref<ItemMap>> vItemMap, vNhatItemMap;
    static inline mVector<Ref<MainEffect>> veffClient;
    static inline mVector<Ref<InfoServer>> listInfoServer;
    // By party id.
    static inline mHashtable<int, Ref<Party>> hParty;

    // Templates, and the versions of the stored data.
    static inline Array<Ref<Part>> parts;
    static inline Array<Ref<EffectCharPaint>> efs;
    static inline Array<Ref<Arrowpaint>> arrs;
    static inline Array<Ref<SkillPaint>> sks;
    static inline Array<Ref<ItemOptionTemplate>> iOptionTemplates;
    static inline Array<Ref<Skill>> onScreenSkill = Array<Ref<Skill>>(5);
    static inline std::int8_t vcData = 0, vcMap = 0, vcSkill = 0, vcItem = 0;

    // The camera: position, target, last step, sixteenths carried over, largest position.
    static inline int cmx = 0, cmy = 0, cmtoX = 0, cmtoY = 0, cmvx = 0, cmvy = 0, cmdx = 0, cmdy = 0;
    static inline int cmxLim = 0, cmyLim = 0;
    // The visible cells: first, one past the last, count.
    static inline int gssx = 0, gssy = 0, gssxe = 0, gssye = 0, gssw = 0, gssh = 0;
    // The view's size and its fractions; 0 until loadCamera has run.
    static inline int gW = 0, gH = 0, gW2 = 0, gH2 = 0, gW6 = 0, gH23 = 0, gW23 = 0, cmdBarH = 0;

    // Shared with the windows.
    static inline bool isBag = false;
    // An emoticon picker is open.
    static inline bool isPaintZone = false;
    static inline Ref<Char> currentCharViewInfo;
    static inline int popupX = 0, popupY = 0, popupW = 140, popupH = 160;
    static inline int indexSize = 28, indexRowMax = 0, widthGui = 237, xGui = 0, yGui = 0, xstart = 0, ystart = 0;
    static Ref<Scroll> scrMain;
    static inline Ref<Command> cmdAcceptTrade;
    static inline Ref<mBitmap> imgFocusActor, imgQuest;

    // Settings that are stored and have no effect on play.
    static inline bool isAutoDanh = false, isAutoNhatItem = false, isTouchKey = false;
    // The toolkit asks for these; the game screen shows no such panel and leaves them unset.
    static inline bool isPaintTeam = false, isPaintAlert = false, isPaintFriend = false, ispaintChat = false;
    static inline bool isMessageMenu = false;
    static inline Ref<Command> chat, bntIconChat, btnChat;
    static inline Ref<mBitmap> imgLbtn, imgLbtnFocus, imgMenu;

    // Attacks on monsters are more than delayPressAtt milliseconds apart.
    static inline std::int64_t delayPressAtt = 500, lastpress = 0;

    explicit GameScr(bool isInit = false);
    // Creates the screen on first use, which sends requests. To look without creating, read GameCanvas::gameScr.
    static Ref<GameScr> gI();
    static bool isCurrent();

    // Enters the map that TileMap names, and empties the character list.
    void switchToMe() override;
    // Comes back from a screen shown over the running world: only makes this one current.
    void resume();
    void update() override;
    void updateKey() override;
    void keyPress(int keyCode) override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;
    // Receives the commands that have no listener.
    void actionPerform(int idAction, const std::any& p);
    void onChatFromMe(const std::string& text, const std::string& to) override;
    void onCancelChat() override {}

    // World lists.
    // Either server can name any number of players. Those beyond the limit are left out.
    static constexpr int kMaxPlayers = 512;
    static void addPlayer(const Ref<Char>& player);
    static Ref<Char> findCharInMap(std::int16_t charId);
    static Ref<Mob> findMobInMap(std::int16_t mobId);
    static void addEffectKillMobAttack(const Ref<Mob>& m, const Ref<Char>& c, int idEffect, std::int8_t ideffsub);
    static void resetAllvector();

    // Packaged data files.
    static void loadBegin();
    static void readPart();
    static void readEfect();
    static void readArrow();
    static void readSkill();
    static void loadMapItem();
    static void loadMapTable(int mapId);
    // The tiles, exits, leaves and decorations of the map that TileMap names.
    static void loadMapFiles();

    // Lays the view out and puts the camera on the own character. (-1, -1) centres it.
    static void loadCamera(bool fullScreen, int cx, int cy);
    static void updateCamera();
    static void updateTileWindow();

    // Painting.
    static void loadImages();
    // The clip reaches 200 pixels above the canvas.
    static void resetTranslate(mGraphics& g);
    static void paintBgItem(mGraphics& g, int layer);
    static void updateCloudy();
    // In map coordinates.
    static void paintCloudy(mGraphics& g);

    // At most five at a time; a sixth is dropped.
    static void startFlyText(const std::string& flyString, int x, int y, int dx, int dy, int color);
    static void updateFlyText();
    static void paintFlyText(mGraphics& g);

    // Control.
    void doTouchQuickSlot(int id);
    void doFire();
    // A dead monster is none: a hit would bring its corpse back.
    static bool isTarget(const Mob& mob);

    // Panels.
    void resetButton();
    static bool isOpenUI() { return false; }
    static bool isSmallCanvas();
    static void setPopupSize(int w, int h);
    static void openUIChatTab();
    // Both end the wait for the server's answer.
    static void openUIZone();
    static void showAlert(const std::string& text);
    // Asks, in two steps, about a top-up card that did not work. The four answers end up in errorReport.
    void doShowErrorInput();
    // A command with an action below 1 closes the dialog.
    static void showChatPopup(const std::string& contendChat, int iYes, const std::any& pYes, int iNo,
                              const std::any& pNo);

    Ref<GuiMain> guiMain;
    Ref<GuiChatClanWorld> guiChatClanWorld;
    Ref<GuiContact> guiContact;
    Ref<QShortQuest> qShortQuest;
    Ref<Command> cmdAcceptParty, cmdComfirmFriend, menu, cmdFocus;
    // Skill and animation of the quick slot used last.
    int changeKillID = 0, idEff = 0;
    int countshow_server_test = 0;
    int popw = 100;
    Array<std::string> errorReport;

private:
    void InitGameScr();
    void initCommand();
    void performDormantAction(int idAction, const std::any& p);
    void updateTestNotice();
    static void layOutView();

    bool updateQuickSlotButtons();
    // False when the tap hit nothing.
    bool selectTapTarget();
    static bool tapCharacter();
    bool tapMonster();

    void useSkill(const QuickSlot& slot);
    void attackMonster(const Ref<Mob>& mob);
    void fireAtPlayer(const Ref<Char>& target);
    void openNpcMenu(const Ref<Npc>& npc);
    void startSkillAnimation() const;
    static void askToRevive(const std::string& question);

    static void loadCloudy();
    static void paintGround(mGraphics& g);
    void paintInterface(mGraphics& g) const;
};
