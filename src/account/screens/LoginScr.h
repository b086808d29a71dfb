#pragma once

#include <string>

#include "app/tScreen.h"
#include "graphics/mBitmap.h"
#include "ui/IActionListener.h"

class TField;

// Logs in by e-mail or phone, as a guest or through the social network, and registers accounts.
class LoginScr : public tScreen, public IActionListener {
public:
    enum Action {
        kLogin = 2000,
        kToggleRemember = 2001,
        kAskToRegister = 2002,
        kLoginSocial = 2010,
        kLoginGuest = 2011,
        kRegister = 4000,
        kExit = 5001,
        kStay = 5002,
    };
    enum Focus { kAccountField, kPasswordField, kRememberToggle, kFocusCount };

    static inline Ref<LoginScr> gII;
    static inline Ref<mBitmap> imgTitle;
    static inline bool isLogout = false;
    // While set, the received bytes are shown in place of the version.
    static inline bool isLoggingIn = false;
    // Makes GameCanvas::connect keep the game server's address as it is.
    static inline bool isTest = false;

    // The last one constructed.
    static Ref<LoginScr> gI();

    LoginScr();

    void switchToMe() override;
    void keyPress(int keyCode) override;
    void update() override;
    void updateKey() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const std::any& p) override;

    void doLogin();
    // Checks the fields and asks for confirmation.
    void doRegister();
    void doRegister(const std::string& user);
    static void savePass(const std::string& user, const std::string& pass);

    Ref<TField> tfUser, tfPass;
    // The width basis of the fields.
    int wC = 0;
    Ref<Command> cmdLogin, cmdCheck, cmdRes, cmdLoginSocial, cmdLoginGuest;
    int focus = kAccountField;
    bool isCheck = true;

private:
    void loadRecords();
    void createCommands();
    void reportGameServerFailure();
    void updateSoftKeys();
    void setFocus(int newFocus);
    void focusField(int field);
    void updateFocusKeys();
    void updateFocusTap();
    static void ask(const std::string& question, const Ref<Command>& yes, const Ref<Command>& no);
    void paintForm(mGraphics& g);
};
