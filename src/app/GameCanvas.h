#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "app/KeyIndex.h"
#include "app/TCanvas.h"
#include "app/dormant/CanvasSpares.h"
#include "core/Array.h"
#include "core/Position.h"
#include "core/Ref.h"
#include "core/Sound.h"
#include "core/mVector.h"
#include "graphics/ImageLoader.h"
#include "graphics/mGraphics.h"
#include "ui/IActionListener.h"
#include "world/scenery/CanvasScenery.h"

class Command;
class Dialog;
class GameScr;
class Input2Dlg;
class InputDlg;
class LanguageScr;
class LoginScr;
class Menu;
class MsgDlg;
class Paint;
class TabScreenNew;
class tScreen;

// The hub of the client: the current screen, the dialog slot, the menu, and all key and pointer state.
class GameCanvas : public TCanvas,
                   public IActionListener,
                   public ImageLoader,
                   public CanvasScenery,
                   public CanvasSpares {
public:
    // Actions of perform().
    static constexpr int ENDDLG = 8882, cEndDgl = 8882;
    static constexpr int cLogout = 9990, cHoiSinh = 9991, cVeLang = 9992;
    // Its parameter is the challenger's id as a std::string.
    static constexpr int cDongYThachDau = 9993;
    // These only close the dialog.
    static constexpr int VELANG = 8883, HOISINH = 8884, THOATGAME = 8885, TAIGAME = 8886, TAIPHIENBANMOI = 8887,
                         SUBMITINFO = 8888, OKPOPUP = 8889, NOPOPUP = 8890;

    // The logical size and its fractions.
    static constexpr int w = 400, h = 240;
    static constexpr int hw = w / 2, hh = h / 2, wd3 = w / 3, hd3 = h / 3, w2d3 = 2 * w / 3, h2d3 = 2 * h / 3;
    static constexpr int w3d4 = 3 * w / 4, h3d4 = 3 * h / 4, wd6 = w / 6, hd6 = h / 6;

    static inline Ref<GameCanvas> instance;
    static inline Ref<tScreen> currentScreen;
    static inline Ref<LoginScr> loginScrr;
    static inline Ref<LanguageScr> languageScr;
    static inline Ref<TabScreenNew> AllInfo;
    // Made by GameScr::gI, dropped on the return to the login screen.
    static inline Ref<GameScr> gameScr;

    static inline Ref<Dialog> currentDialog;
    static inline Ref<MsgDlg> msgdlg;
    static inline Ref<InputDlg> inputDlg;
    static inline Ref<Input2Dlg> input2Dlg;
    static inline Ref<Menu> menu;
    static inline Ref<Paint> paintt, paintz;

    // By KeyIndex.
    static inline Array<bool> keyPressed = Array<bool>(KeyIndex::kCount);
    static inline Array<bool> keyReleased = Array<bool>(KeyIndex::kCount);
    static inline Array<bool> keyHold = Array<bool>(KeyIndex::kCount);
    static inline int keyAsciiPress = 0;
    static inline std::int64_t lastTimePress = 0;

    static inline bool isPointerDown = false, isPointerClick = false, isPointerJustDown = false;
    static inline bool isPointerJustRelease = false, isPointerSelect = false, isPointerMove = false;
    static inline bool isPointerEnd = false;
    // Counts the presses. What follows a press keeps its number, since the flags above may hide its release.
    static inline int pressNumber = 0;
    // The finger itself, which no layer hides and no command clears.
    static inline bool isFingerDown = false;
    // The pointer now; First and Last both hold where it went down.
    static inline int px = 0, py = 0, pxFirst = 0, pyFirst = 0, pxLast = 0, pyLast = 0;
    // A ring of the last drag points, and the trail of the current drag.
    static inline Array<Ref<Position>> arrPos = Array<Ref<Position>>(4);
    static inline int curPos = 0;
    static inline mVector<Ref<Position>> listPoint;

    static inline int gameTick = 0, taskTick = 0;
    // Each is true for a single tick, every 780 and 7800 ms.
    static inline bool isEff1 = false, isEff2 = false;
    static inline std::int64_t timeTickEff1 = 0, timeTickEff2 = 0;

    // The notice in the top right corner.
    static inline std::string thongbao;
    static inline int indexThongBao = 0;
    static inline bool isPaintThongBao = false;

    static constexpr int opacityTab = 70;
    static inline int hCommand = 25, wCommand = 0, hText = 12, transY = 15;

    static inline bool isLoading = false, isTouch = true, isTouchControl = false;
    static inline bool isTouchControlSmallScreen = false, isTouchControlLargeScreen = false;
    static inline bool isMoveNumberPad = true, lowGraphic = false, isTestLocal = true, paintBG = true;
    static inline bool& isPlaySound = Sound::isPlaySound;

    static inline Array<Ref<mBitmap>> imgBorder = Array<Ref<mBitmap>>(3);
    static inline int borderConnerW = 0, borderConnerH = 0, borderLineW = 0, borderLineH = 0;
    static inline int borderCenterW = 0, borderCenterH = 0;

    GameCanvas();
    static Ref<GameCanvas> gI() { return instance; }
    // Runs again after the player has chosen a language.
    static void initGameCanvas();

    void update() override;
    void paint(mGraphics& gx) override;
    static void resetTrans(mGraphics& graphics) { graphics.resetToCanvas(); }
    static void fillRect(mGraphics& graphics, int color, int x, int y, int width, int height, int detalY);

    // Keys.
    static void keyPressedd(int keyCode);
    static void keyReleasedd(int keyCode);
    static void mapKeyPresss(int keyCode);
    static void mapKeyReleasee(int keyCode);
    // Consumes the press.
    static bool isKeyPressed(int index);
    static void clearKeyHold() { keyHold.fill(false); }
    static void clearKeyPressed() { keyPressed.fill(false); }

    // Pointer. The hit tests include the edges and consume nothing.
    void onPointerPressed(int x, int y) override;
    void onPointerDragged(int x, int y) override;
    void onPointerReleased(int x, int y) override;
    static bool isPoint(int x, int y, int width, int height);
    static bool isPointer(int x, int y, int width, int height) { return isPoint(x, y, width, height); }
    static bool isPointer2(int x, int y, int width, int height) { return isPoint(x, y, width, height); }
    // Down, or just released, inside.
    static bool isPointerHoldIn(int x, int y, int width, int height);
    // Just released inside.
    static bool isPointSelect(int x, int y, int width, int height);
    // In map coordinates; never built, so it throws.
    static bool isPointerInGame(int x, int y, int width, int height);
    static bool isHoldPress();
    // That press has come up, and this tick does not show its release: it was let go under a layer that came over
    // it, or its release went to someone else. What followed it comes to rest as on a release that is no tap.
    static bool isPressGone(int press);
    static bool TouchX();
    static bool TouchY();
    static int getX(int start, int width);
    static int getY(int start, int width);
    static void clearPointerEvent();
    static void clearAllPointerEvent();

    // Each of these replaces the dialog that is showing.
    static void startOKDlg(const std::string& info);
    // The flag changes nothing.
    static void startOKDlg(const std::string& info, bool isError);
    static void startOK(const std::string& info, int actionID, const std::any& p);
    static void startWaitDlg(const std::string& info = "Chờ đợi");
    static void startWaitDlgWithoutCancel();
    static void startYesNoDlg(const std::string& info, int iYes, const std::any& pYes, int iNo, const std::any& pNo);
    static void startYesNoDlg(const std::string& info, const Ref<Command>& cmdYes, const Ref<Command>& cmdNo);
    static void startCommandDlg(const std::string& info, const Ref<Command>& cmdYes, const Ref<Command>& cmdNo);
    static void startDlgTime(const std::string& info, const Ref<Command>& cmdYes, int time);
    static void openWeb(const std::string& strLeft, const std::string& strRight, const std::string& url,
                        const std::string& str);
    static void endDlg();
    // Tells this showing of a box or menu from every other, the same box filled anew included.
    static int newLayer();
    // The box or menu on top came from the screen's own input step: the player's tap or key opened it.
    static bool isLayerOfPlayer();
    static void StartDglThongBao(const std::string& text);

    void perform(int idAction, const std::any& p) override;
    // What belonged to the player who logs out: party, quests, private chats, the shop, open windows.
    static void forgetSession();
    // After a lost connection.
    static void resetToLoginScr();
    // After a logout; it also drops the own character.
    static void resetToLoginScr(bool isLogout);
    // Opens the binary session.
    static void connect();

    static std::string getMoneys(int m);

private:
    void initGame();
    static void loadBegin();
    static void loadImages();
    static void countTick();
    static void updateScreen();
    static void updateLayer(int top);
    static int layerOnTop();
    static void updateTopNotice();
    void paintTopNotice();

    // The showing of the box or menu that the pointer went down on, and of the one on top after the last tick.
    // The rest of a press is that layer's.
    static constexpr int kNoLayer = 0;
    static inline int pressLayer = kNoLayer, layerSeen = kNoLayer;
    // The showing that the screen's input step opened last, if any.
    static inline int layerOfPlayer = kNoLayer;

    mGraphics g;
};
