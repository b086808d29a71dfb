#include "Tour.h"

#include "account/screens/DownloadImageScreen.h"
#include "account/screens/LanguageScr.h"
#include "account/screens/LoginScr.h"
#include "account/screens/SplashScr.h"
#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "ui/Command.h"
#include "ui/Scroll.h"
#include "windows/character/TabScreenNew.h"
#include "windows/chat/ChatPrivate.h"
#include "windows/chat/GuiChatClanWorld.h"
#include "windows/chat/OtherChar.h"
#include "windows/shop/ShopMain.h"
#include "windows/social/GuiFriend.h"
#include "windows/social/TabParty.h"
#include "windows/trade/TradeGui.h"
#include "world/monster/Mob.h"
#include "world/party/Party.h"

namespace {

constexpr int kSettleFrames = 12;
constexpr int kVillage = 0, kWood = 1, kCanyon = 2;

}  // namespace

void Tour::run() {
    accountScreens();
    village();
    characterWindow();
    otherWindows();
    company();
    chat();
    wilds();
    serverMapChange();
}

void Tour::save(const std::string& name) {
    ++count_;
    saveScreenshot(folder_ + (count_ < 10 ? "/0" : "/") + std::to_string(count_) + "-" + name + ".png");
}

void Tour::shoot(const std::string& name) {
    tick(kSettleFrames);
    save(name);
}

void Tour::shootWindow(int id, const std::string& name) {
    openWindow(id);
    shoot(name);
    closeWindow();
}

void Tour::shootAfter(const std::string& what, const std::string& name) {
    afterWait = [=, this, taken = false](const std::string& reached) mutable {
        if (reached == what && !std::exchange(taken, true)) shoot(name);
    };
}

void Tour::accountScreens() {
    start();
    shoot("login");
    // The splash is over by now, and the game never opens the language screen by itself.
    SplashScr::loadSplashScr();
    makeRef<SplashScr>()->switchToMe();
    shoot("splash");
    GameCanvas::languageScr->switchToMe();
    shoot("language");
    LoginScr::gI()->switchToMe();

    shootAfter("a question", "register");
    registerAccount("linh@example.org", "a secret");
    shoot("create-character");
    createCharacter("Linh Đan");
    shoot("select-character");
    shootAfter("the wait screen", "map-entry");
    selectCharacter(0);
}

void Tour::village() {
    shoot("welcome");
    await("the banners to pass", [] { return GameScr::listInfoServer.empty(); });
    showIconBar();
    shoot("icon-bar");
    shootWindow(MenuIcon::kQuests, "quests-on-offer");
    talkTo("Elder Maren");
    shoot("talk");
    hearOut();
    shoot("village");
}

void Tour::characterWindow() {
    openCharacterTab(TabScreenNew::kBagTab);
    selectInBag("Health potion");
    shoot("bag");
    openCharacterTab(TabScreenNew::kEquipmentTab);
    shoot("equipment");
    openCharacterTab(TabScreenNew::kInfoTab);
    shoot("attributes");
    openCharacterTab(TabScreenNew::kSkillTab);
    selectSkill(1);
    shoot("skills");
    closeWindow();
    learnSkill(1);
    shootAfter("the list of keys", "assign-skill");
    assignSkill(1, 1);
    shootAfter("a question", "sell");
    sell("Mana potion");
}

void Tour::otherWindows() {
    shootWindow(MenuIcon::kQuests, "quests");
    openWindow(MenuIcon::kShop);
    tap(*iconBar()->shop->cmdShop[1]);
    tick(kSettleFrames);
    tapCell(*ShopMain::scrMain, 0);
    shoot("shop");
    closeWindow();
    shootWindow(MenuIcon::kSettings, "settings");
    shootWindow(MenuIcon::kFightFlag, "flags");
    talkTo("Signpost");
    shoot("zones");
    closeWindow();
}

void Tour::company() {
    openContact("Pip");
    shoot("contact");
    closeWindow();
    contact("Pip", kBefriend);
    await("the friendship", [] { return !me()->vFriend.empty(); });
    openWindow(MenuIcon::kFriends);
    tapCell(*GuiFriend::scrMain, 0);
    shoot("friends");
    closeWindow();

    contact("Pip", kInviteToParty);
    await("the party", [] { return Party::vCharinParty.size() == 2; });
    openWindow(MenuIcon::kParty);
    tapCell(*TabParty::scrMain, 1);
    shoot("party");
    closeWindow();

    contact("Pip", kTrade);
    offerInTrade("Health potion");
    lockTrade();
    shoot("trade");
    closeWindow();
}

void Tour::chat() {
    contact("Pip", kWhisper);
    whisper("Any advice for a newcomer?");
    await("the answer", [] { return ChatPrivate::vOtherchar.firstElement()->listChat.size() == 2; });
    shoot("private-chat");
    closeWindow();
    sayToWorld("Xin chào! Who wants to hunt boars?");
    toggleChatPanel();
    shoot("world-chat");
    toggleChatPanel();
    shootAfter("the keyboard", "keyboard");
    sayOnMap("Đi săn thôi!");
    shoot("map-chat");
}

void Tour::wilds() {
    takeExitTo(kWood);
    approach("Bristle boar");
    useSkill(1);
    tick(6);
    save("fight");
    defeat("Bristle boar");
    shoot("loot");
    takeExitTo(kCanyon);
    approach("Rock crab");
    shoot("canyon");
}

void Tour::serverMapChange() {
    servers().pushMapChange(me()->cName, kVillage);
    await("the download", [] { return static_cast<bool>(GameCanvas::currentScreen.as<DownloadImageScreen>()); });
    shoot("download");
    awaitArrival();
    shootAfter("a question", "log-out");
    logOut();
}
