/*
 * Plays one character until it has a bag, money, a party, a cooling slot, food and a learned
 * skill, ends its session, logs in as a second character and checks that nothing of the first can
 * be seen or used. The cycle runs for the door, a lost room connection and a lost game connection
 * on one fixture, so a later round starts from whatever the client still holds from the one
 * before. One loopback peer plays the game server throughout and has to accept a connection for
 * each character.
 */
#include <cstdint>
#include <functional>

#include "account/AccountFixture.h"
#include "game/QuickSlot.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "platform/Settings.h"
#include "support/LoopbackPeer.h"
#include "support/SentMessages.h"
#include "support/WorldDriver.h"
#include "ui/Command.h"
#include "windows/character/MainTabNew.h"
#include "windows/character/TabBag.h"
#include "windows/character/TabScreenNew.h"
#include "world/item/Item.h"
#include "world/item/ItemThucAn.h"
#include "world/party/Party.h"
#include "world/skill/SkillTemplates.h"

namespace {

// The same account plays one character, its session ends, and it logs in as another. The servers have not yet
// told the new one anything of its own.
class NextCharacterTest : public AccountFixture {
protected:
    // The cooldown has to outlast the change of character, otherwise an empty cooldown text would
    // not show that it had been cleared.
    static constexpr int kNextId = 8, kPartyId = 3, kSlowSlot = 1, kCooldownSeconds = 60;
    static constexpr int kIconBarFrames = 12;

    void SetUp() override {
        AccountFixture::SetUp();
        Settings::current().gameServer.port = gameServer.port();
        Settings::current().gameServerGiven = true;
        WorldDriver::addItemTemplate(WorldDriver::kManaPotion, Item::TYPE_MP, "Mana potion", 31);
    }

    static Ref<GuiMain> hud() { return GameCanvas::gameScr->guiMain; }

    // The connection counts from its key request, and a break in its first half second is a failed connect, which
    // leads nowhere. The key answered and the first request read, the client's connection has got that far.
    void openTheGameConnection() {
        gameServer.accept();
        ASSERT_EQ(gameServer.read(3), bytes({0xE5, 0, 0}));
        gameServer.write(bytes({0xE5, 0, 2, 1, 0}));
        const Bytes head = gameServer.read(3);
        ASSERT_EQ(head.size(), 3U);
        // The two length bytes come high byte first, and the casts keep a byte above 127 from
        // turning negative: 1 and 2 make 1 << 8 | 2, or 258 bytes. Reading them leaves the stream
        // at the start of the next message.
        gameServer.read(static_cast<std::uint8_t>(head[1]) << 8 | static_cast<std::uint8_t>(head[2]));
        pass(1000);
    }

    void playTheFirst() {
        play();
        openTheGameConnection();
        // As the game server's answers fill them.
        me()->arrItemBag = Array<Ref<Item>>(WorldDriver::kBagSize);
        me()->hasBag = true;
        WorldDriver::addBagItem(0, WorldDriver::kManaPotion, 3);
        me()->xu = 1500;
        me()->luong = 20;
        const Ref<QuickSlot> slot = me()->mQuickslot[kSlowSlot];
        slot->quickslotType = QuickSlot::TYPE_SKILL;
        slot->cooldown = kCooldownSeconds;
        slot->startCoolDown();
        GameScr::hParty.put(kPartyId, makeRef<Party>(kPartyId, Array<std::int16_t>{kOwnId, 30}, kOwnId,
                                                     Array<std::int16_t>{5, 6}, Array<std::int16_t>{6, 6}));
        Party::gI()->isLeader = true;
        GuiMain::vecItemOther.addElement(makeRef<ItemThucAn>(1, 0, WorldDriver::kManaPotion, 600, 10));
        // Learned, as the game server's list of studied skills says.
        WorldDriver::addSkill(WorldDriver::kFireBolt, "Fire bolt", 2, 10, 2);
    }

    void logOutByTheDoor() {
        tap(*hud()->bntCharBoard);
        tick(kIconBarFrames);
        tap(*hud()->menuIcon->iconLogout);
        ASSERT_TRUE(GameCanvas::currentDialog);
        // The temporary Ref holds the button for the whole tap, even if the tap makes the dialog
        // drop it.
        tap(*Ref(GameCanvas::msgdlg->left));
    }

    void playTheNext() {
        tap(*login()->cmdLoginGuest);
        acceptLogin({character(kOwnId, "Hero"), character(kNextId, "Zed")});
        chooseSlot(1);
        enterTheMapAs(kNextId, "Zed");
        // The connection is accepted but nothing is written to it, so the game server has told Zed
        // nothing. Emptying the record afterwards limits the later check to what is sent from then
        // on.
        gameServer.accept();
        SentMessages::take();
    }

    void openTheBag() {
        tap(*hud()->bntCharBoard);
        tick(kIconBarFrames);
        tap(*hud()->menuIcon->iconChar);
        tick();
    }
    static Ref<TabBag> bagTab() { return GameCanvas::AllInfo->getCurrentTab().as<TabBag>(); }

    LoopbackPeer gameServer;
};

TEST_F(NextCharacterTest, SeesNoneOfTheLastOnesBagMoneyPartyCooldownsFoodOrSkillsAndCannotUseThem) {
    const struct {
        const char* name;
        std::function<void()> end;
    } endings[] = {{"the door", [this] { logOutByTheDoor(); }},
                   {"a lost room connection", [this] { roomServer.dropConnection(); }},
                   {"a lost game connection", [this] { gameServer.hangUp(); }}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        playTheFirst();
        ending.end();
        ASSERT_TRUE(waitFor(isShown<LoginScr>));
        if (GameCanvas::currentDialog) tap(*Ref(GameCanvas::msgdlg->center));
        playTheNext();

        EXPECT_EQ(std::tuple(me()->arrItemBag.size(), me()->hasBag, me()->xu, me()->luong), std::tuple(0, false, 0, 0));
        EXPECT_EQ(Party::vCharinParty.size(), 0);
        EXPECT_FALSE(Party::gI()->isLeader);
        for (const Ref<QuickSlot>& slot : me()->mQuickslot) EXPECT_EQ(slot->gettimeCooldown(), "");
        EXPECT_THAT(GuiMain::vecItemOther, IsEmpty());
        EXPECT_EQ(SkillTemplates::get(WorldDriver::kFireBolt)->level, SkillTemplate::kNotLearned);

        // Where the last one had a mana potion.
        tap(*hud()->btnUseMp);
        openTheBag();
        ASSERT_TRUE(bagTab());
        // The potions went in at bag index 0. With an empty bag the tap there must leave idSelect
        // at -1, and the select command then has nothing to act on.
        tap(MainTabNew::xBegin + 14, MainTabNew::yBegin + 14);
        EXPECT_EQ(bagTab()->idSelect, -1);
        tap(*bagTab()->cmdSelect);
        // Covers both attempts, the potion button and the bag's command, since nothing has been
        // taken from the record since the login.
        EXPECT_THAT(SentMessages::take(Cmd::ITEM), IsEmpty());
        tap(*GameCanvas::AllInfo->cmdClose);
        // Zed's session ends here so that the next round can start again with play().
        GameCanvas::instance->perform(GameCanvas::cLogout, {});
        tick();
    }
}

}  // namespace
