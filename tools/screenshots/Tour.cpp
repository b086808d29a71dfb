#include "Tour.h"

#include <iostream>

#include "account/screens/CreatCharScr.h"
#include "account/screens/DownloadImageScreen.h"
#include "account/screens/LanguageScr.h"
#include "account/screens/LoginScr.h"
#include "account/screens/SplashScr.h"
#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "journeys/support/Stillness.h"
#include "platform/Rect.h"
#include "ui/Command.h"
#include "ui/Scroll.h"
#include "windows/character/TabScreenNew.h"
#include "windows/chat/ChatPrivate.h"
#include "windows/chat/FatherChat.h"
#include "windows/chat/GuiChatClanWorld.h"
#include "windows/chat/Iconchat.h"
#include "windows/chat/OtherChar.h"
#include "windows/chat/TabChat.h"
#include "windows/screens/SettingScreen.h"
#include "windows/shop/ShopMain.h"
#include "windows/social/GuiFriend.h"
#include "windows/social/TabParty.h"
#include "windows/trade/TradeGui.h"
#include "world/monster/Mob.h"
#include "world/party/Party.h"

namespace {

constexpr int kSettleFrames = 12;
constexpr int kVillage = 0, kWood = 1, kCanyon = 2;
constexpr int kCrab = 3;
constexpr Rect kReceivedQuests{225, 170, 100, 42};

}  // namespace

// Each frame finds what the servers answered to the frame before, and no more, so that two tours agree.
void Tour::serve() {
    servers().poll();
    if (!serveUntilStill(servers()) && !std::exchange(warned_, true)) {
        std::cerr
            << "kovalt-screenshots: the network did not come to rest, so the pictures may differ from run to run\n";
    }
}

void Tour::run() {
    accountScreens();
    village();
    characterWindow();
    otherWindows();
    company();
    chat();
    wilds();
    death();
    serverMapChange();
}

void Tour::save(const std::string& name) {
    ++count_;
    saveScreenshot(folder_ + (count_ < 10 ? "/0" : "/") + std::to_string(count_) + "-" + name + ".png");
}

void Tour::dismissNotices() {
    do {
        GameScr::listInfoServer.removeAllElements();
        GameCanvas::isPaintThongBao = false;
        tick();
    } while (!GameScr::listInfoServer.empty() || GameCanvas::isPaintThongBao);
}

void Tour::shoot(const std::string& name) {
    tick(kSettleFrames);
    dismissNotices();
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
    standin::Options options;
    // So that the fight with a crab is lost.
    options.world.monsters.at(kCrab).health = 2000;
    start(std::move(options));
    fill(*LoginScr::gI()->tfUser, "linh@example.org");
    fill(*LoginScr::gI()->tfPass, "a secret");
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
    fill(*CreatCharScr::tAddName, "Linh Đan");
    shoot("create-character");
    createCharacter("Linh Đan");
    shoot("select-character");
    shootAfter("the wait screen", "map-entry");
    selectCharacter(0);
}

void Tour::village() {
    tick(kSettleFrames);
    save("banner-and-notice");
    shoot("welcome");
    showIconBar();
    shoot("icon-bar");
    shootWindow(MenuIcon::kQuests, "quests-on-offer");
    talkTo("Elder Maren");
    shoot("talk");
    afterWait = [this, line = 0](const std::string& reached) mutable {
        if (reached == "a line of talk" && line++ > 0) shoot("quest-talk");
    };
    hearOut();
    afterWait = nullptr;
    shoot("village");
    toggleAnalogPad();
    shoot("analog-pad");
    toggleAnalogPad();
}

void Tour::toggleAnalogPad() {
    constexpr int kRowY = 80;
    openWindow(MenuIcon::kSettings);
    tap(GameCanvas::hw, SettingScreen::gI()->ypaint + kRowY);
    closeWindow();
}

void Tour::characterWindow() {
    openCharacterTab(TabScreenNew::kBagTab);
    selectInBag("Health potion");
    shoot("bag");
    openCharacterTab(TabScreenNew::kEquipmentTab);
    selectWorn("Practice sword");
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
    openWindow(MenuIcon::kQuests);
    tap(kReceivedQuests);
    shoot("quests");
    closeWindow();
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

    servers().pushInvitation(me()->cName);
    shootAfter("a question", "invitation");
    answerNo();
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
    // The picker holds the conversation still, so let the answer scroll into view first.
    tick(kSettleFrames);
    tap(*TabChat::cmdIconChat);
    shoot("emoticons");
    tap(TabChat::iconChat->grid);
    tick();
    tap(*TabChat::cmdchat);
    whisper("Thank you (happy) see you (wave)");
    shoot("private-chat");
    closeWindow();
    sayToWorld("Xin chào! Who wants to hunt boars? (muscle)");
    toggleChatPanel();
    shoot("world-chat");
    const Ref<FatherChat> page = GameCanvas::gameScr->guiChatClanWorld->fatherChat[GuiChatClanWorld::CHAT_WORLD];
    tap(*page->btnIconChat);
    shoot("world-emoticons");
    tap(page->iconChat->grid);
    toggleChatPanel();
    shootAfter("the keyboard", "keyboard");
    sayOnMap("Đi săn thôi!");
    shoot("map-chat");
}

void Tour::wilds() {
    talkTo("Guard Bram");
    hearOut();
    shoot("gate");
    takeExitTo(kWood);
    approach("Bristle boar");
    dismissNotices();
    useSkill(1);
    tick(7);
    save("fight");
    defeat("Bristle boar");
    shoot("loot");
    defeat("Bristle boar");
    await("the next level", [] { return me()->clevel == 2; });
    tick(kSettleFrames / 2);
    dismissNotices();
    save("level-up");
    takeExitTo(kCanyon);
    approach("Rock crab");
    shoot("canyon");
}

void Tour::death() {
    // The crabs bite first, but one may wander off or fall to the companion.
    repeat(
        "death",
        [&] {
            const Ref<Mob> aim = me()->mobFocus;
            if (!aim || !GameScr::isTarget(*aim)) return static_cast<void>(approach("Rock crab"));
            if (me()->cHP == me()->cMaxHP) useSkill(0);
        },
        [] { return me()->isDead(); });
    shoot("death");
    shootAfter("a question", "revive");
    revive(true);
}

void Tour::serverMapChange() {
    servers().pushMapChange(me()->cName, kVillage);
    await("the download", [] { return static_cast<bool>(GameCanvas::currentScreen.as<DownloadImageScreen>()); });
    shoot("download");
    awaitArrival();
    shootAfter("a question", "log-out");
    logOut();
}
