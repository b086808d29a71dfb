#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/GameDriver.h"
#include "world/character/Char.h"

class GuiMain;
class MenuIcon;
class Mob;
class Scroll;
class TField;
struct Rect;

// Plays the whole game as a person would: it looks at the client's state, but acts only by pointer and key.
// Each action waits for its effect, and throws std::runtime_error if that does not come.
class Player : public GameDriver {
public:
    // The rows of the pop-up that opens on another player.
    enum Contact { kWhisper, kBefriend, kInspect, kInviteToParty, kTrade, kDuel };

    // Starts the client against two loopback ports and waits for the login screen. Change the language before.
    void start(int roomPort, int gamePort);

    // `what` names the condition in the error, and to afterWait.
    void await(const std::string& what, const std::function<bool()>& condition);
    // Runs the step again and again until the condition holds.
    void repeat(const std::string& what, const std::function<void()>& step, const std::function<bool()>& condition);
    std::function<void(const std::string& what)> afterWait;

    // What there is to see.
    static Ref<Char> me() { return Char::myChar(); }
    static Ref<GuiMain> hud();
    static Ref<MenuIcon> iconBar();
    static bool isAtLogin();
    // Empty when nobody else of that name is on the map.
    static Ref<Char> other(const std::string& name);
    // The first bag slot with that item, or -1.
    static int slotOf(const std::string& item);
    static int countOf(const std::string& item);
    static bool wears(const std::string& item);
    static std::string dialogText();
    // The lines logged as errors that ordinary play does not log.
    std::vector<std::string> unexpectedErrors() const;

    // Small gestures.
    using GameDriver::tap;
    void tap(const Rect& area);
    void tapCell(const Scroll& list, int index);
    void tapOnMap(int x, int y);
    // Replaces what the open on-screen keyboard holds, and closes it.
    void enter(const std::string& text);
    void fill(const TField& field, const std::string& text);
    // Each waits for a dialog first.
    void answerYes();
    void answerNo();
    void dismissDialog();

    // Accounts. The logins end on the selection screen, or on the creation screen for an account without characters.
    void logInAsGuest();
    void registerAccount(const std::string& account, const std::string& password);
    void submitLogin(const std::string& account, const std::string& password);
    void awaitCharacterList();
    void createCharacter(const std::string& name);
    void selectCharacter(int slot);
    // From the login screen into the village, as a guest with a new character.
    void beginAsGuest(const std::string& name);
    void logOut();

    // On the map.
    void awaitArrival();
    void walkTo(int x);
    void takeExitTo(int mapId);
    void changeZone(int zone);
    // Walks up to the nearest living monster of that name on the floor, and takes aim.
    Ref<Mob> approach(const std::string& monster);
    void useSkill(int quickSlot);
    void defeat(const std::string& monster);
    // Whatever lies on the map by now.
    void pickUpLoot();
    void revive(bool onTheSpot);
    // Opens a villager's panel; hearOut then steps through it, which takes or hands in his quest.
    void talkTo(const std::string& villager);
    void hearOut();
    void sayOnMap(const std::string& text);

    // Windows. `id` is one of MenuIcon's window ids, `tab` one of TabScreenNew's tabs.
    void showIconBar(bool shown = true);
    void openWindow(int id);
    void openCharacterTab(int tab);
    // Closes whatever window or screen lies over the map.
    void closeWindow();

    // Each of these opens its window and closes it again.
    void use(const std::string& item);
    void sell(const std::string& item);
    void discard(const std::string& item);
    void takeOff(const std::string& item);
    void buy(int shopTab, int position);
    void spendPoints(int gate, int points);
    void learnSkill(int skillId);
    void assignSkill(int skillId, int quickSlot);
    void chooseFlag(int flag);
    void sayToWorld(const std::string& text);

    // Steps inside an open window.
    void selectInBag(const std::string& item);
    void selectWorn(const std::string& item);
    void selectSkill(int skillId);
    void toggleChatPanel();
    void whisper(const std::string& text);
    void offerInTrade(const std::string& item);
    void lockTrade();

    // Other players.
    void aimAt(const std::string& name);
    void openContact(const std::string& name);
    void contact(const std::string& name, Contact option);

private:
    void awaitRest(const std::string& what, const std::function<int()>& position);
    void walkUntil(int x, const std::function<bool()>& done);
    void actOnBagItem(const std::string& item, const std::function<void()>& act);
};
