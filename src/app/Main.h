#pragma once

#include <string>

#include "core/Ref.h"
#include "core/Resources.h"
#include "graphics/mGraphics.h"
#include "platform/Application.h"

class GameMidlet;

// The root behaviour: fixes the order of all work in a tick and in an event.
class Main : public Application {
public:
    static constexpr int IPHONE_JB = 2, IP_APPSTORE = 3, PC_VERSION = 4, WINDOWSPHONE = 5;
    static constexpr int versionIp = 0, numberQuit = 1, sizeMiniMap = -1;
    static constexpr bool isMiniApp = true, isWindowsPhone = false;
    static constexpr const char* res = Resources::res;

    static inline std::string mainThreadName;
    static inline bool started = false;
    static inline Ref<GameMidlet> tMidlet;
    // The first root that reached its tenth tick.
    static inline Main* main = nullptr;
    static inline int level = 0;
    // Off: the desktop is played like a touch screen.
    static inline bool isPC = false;
    static inline std::string SocialID, SocialName;

    // Set by the tenth tick.
    static inline bool isCompactDevice = true, isIPhone = true, IphoneVersionApp = false;
    static inline bool isIpad = false, isIpod = false, isIphone4 = false, isSprite = false;
    static inline std::string IMEI;

    Main() = default;
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;
    ~Main() override;

    void start() override;
    void fixedTick() override;
    void frame() override;
    void guiEvent(const GuiEvent& event) override;
    void pause(bool paused) override;
    void quit() override;

    static void closeKeyBoard();
    static void doClearRMS();
    static void exit();
    static void platformRequest(const std::string& url);
    static void OpenTextInput();
    static bool detectCompactDevice();
    static bool checkCanSendSMS();

private:
    static void checkInput(const GuiEvent& event);
    static void deriveDeviceFlags();

    mGraphics g;
    int cout = 0;
    bool isRun = false;
};
