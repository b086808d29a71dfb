/*
 * Drives the HUD in a running world: a test sets up the hero, the bag or the neighbours, taps or
 * presses keys, lets frames run, then checks screen pixels, notices or sent messages. Widgets are
 * placed in canvas units, while pixel() is given twice those coordinates. Notices and sent
 * messages stay until cleared or taken, so the order of taps and checks matters.
 */
#include <limits>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/Gauge.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "game/hud/QShortQuest.h"
#include "graphics/Image.h"
#include "graphics/loadImageInterface.h"
#include "net/Cmd.h"
#include "net/Controller.h"
#include "net/Message.h"
#include "platform/Keyboard.h"
#include "support/SentMessages.h"
#include "support/WorldFixture.h"
#include "ui/Command.h"
#include "ui/RoomCommands.h"
#include "ui/input/TField.h"
#include "ui/notice/InfoItem.h"
#include "ui/notice/InfoServer.h"
#include "windows/chat/ChatPrivate.h"
#include "windows/chat/GuiChatClanWorld.h"
#include "windows/chat/TabChat.h"
#include "windows/quest/QuestReminders.h"
#include "world/item/Item.h"
#include "world/item/ItemMap.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"

namespace {

using Hud = WorldFixture;

// The result is clamped to 0..width, and a maximum of 0 or less gives 0. 29 of 100 must give 29,
// where truncating 0.29 * 100 in doubles gives 28. In the last case value * 100 would overflow 64
// bits, yet the answer must still be 50.
TEST(Gauge, StaysWithinItsWidth) {
    constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::int64_t value, maximum;
        int filled;
    } cases[] = {{29, 100, 29}, {150, 100, 100}, {-5, 100, 0}, {5, 0, 0}, {-5, -1, 0}, {kHuge / 2 + 1000, kHuge, 50}};
    for (const auto& c : cases) EXPECT_EQ(Gauge::filled(c.value, c.maximum, 100), c.filled) << c.value;
}

TEST_F(Hud, ABarCoversNothingBeyondItsValue) {
    constexpr int kWhite = 0xFFFFFF, kRow = 12;
    mGraphics g;
    g.reset();
    g.setColor(kWhite);
    g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
    const Ref<mBitmap>& bar = loadImageInterface::imgBlood;
    Gauge::paint(g, bar, 0, 10, 1, 4);
    EXPECT_NE(pixel(2, 2 * kRow), kWhite);
    // 1 of 4 fills a quarter of the picture, so two units past that quarter the white background
    // must still show.
    EXPECT_EQ(pixel(2 * (mGraphics::getImageWidth(bar) / 4 + 2), 2 * kRow), kWhite);
}

TEST_F(Hud, TheHealthBarShrinksAndOddNumbersStillPaint) {
    constexpr int kNearItsEndX = 2 * 130, kY = 2 * 27;
    const int full = pixel(kNearItsEndX, kY);
    me()->cHP = 50;
    tick();
    EXPECT_NE(pixel(kNearItsEndX, kY), full);

    // Maxima of 0 must not upset the bars, nor head numbers as far off as 9999 and -3: the frame
    // has to paint without recording a failure.
    me()->cMaxHP = me()->cMaxMP = 0;
    me()->head = 9999;
    const Ref<Char> player = addPlayer(5, kStartX + 20);
    player->head = -3;
    me()->charFocus = player;
    tick();
    EXPECT_EQ(takeFailures(), std::vector<std::string>{});
}

TEST_F(Hud, APotionButtonUsesTheFirstPotionOrSaysWhyNot) {
    tap(*hud()->btnUseHp);
    EXPECT_EQ(GameCanvas::thongbao, "Hp đang đầy");
    me()->cHP = me()->cMP = 10;
    // The sword in place 1 must be passed over, and place 3 comes before 7, so the health button
    // has to pick 3.
    addBagItem(1, kSword);
    addBagItem(3, kHealthPotion);
    addBagItem(7, kHealthPotion);
    tap(*hud()->btnUseMp);
    EXPECT_EQ(GameCanvas::thongbao, "Bạn đã hết bình Mana");

    addBagItem(9, kManaPotion);
    tap(*hud()->btnUseHp);
    tap(*hud()->btnUseMp);
    EXPECT_EQ(SentMessages::take(Cmd::ITEM), (std::vector{bytes({Item::UI_BAG, 3}), bytes({Item::UI_BAG, 9})}));
}

TEST_F(Hud, APotionButtonSaysNothingBeforeTheBagArrivesAndNoneLeftInABagOfNoPlaces) {
    me()->cHP = me()->cMP = 10;
    me()->arrItemBag.clear();
    // An empty array could also mean a bag of no places; hasBag tells that the bag has not come
    // yet, and then both buttons stay silent.
    me()->hasBag = false;
    GameCanvas::thongbao.clear();
    const Ref<Command> buttons[] = {hud()->btnUseHp, hud()->btnUseMp};
    for (const Ref<Command>& button : buttons) tap(*button);
    EXPECT_EQ(GameCanvas::thongbao, "");

    // Money of 0 and 0, then a bag of no places.
    Message inventory(Cmd::GET_ITEM_INVENTORY,
                      bytes({Item::UI_BAG, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    Controller::gI()->onMessage(inventory);
    for (const auto& [button, notice] :
         {std::pair(buttons[0], "Bạn đã hết bình Hp"), std::pair(buttons[1], "Bạn đã hết bình Mana")}) {
        GameCanvas::thongbao.clear();
        tap(*button);
        EXPECT_EQ(GameCanvas::thongbao, notice);
    }
    EXPECT_TRUE(SentMessages::take(Cmd::ITEM).empty());
}

TEST_F(Hud, ItsButtonsTakeNoTapsUnderAWindow) {
    me()->cHP = 10;
    // With low health and a potion at hand, this tap would send an item message if the window let
    // it through.
    addBagItem(0, kHealthPotion);
    iconBar()->iconChar->performAction();
    tap(*hud()->btnUseHp);
    EXPECT_TRUE(SentMessages::take(Cmd::ITEM).empty());
}

TEST_F(Hud, TargetCyclingGoesThroughWhatIsInReach) {
    TargetCycle cycle;
    cycle.next();
    EXPECT_EQ(cycle.typeNextFocus, TargetCycle::kCharacters);

    addPlayer(5, kStartX + 10);
    const Ref<Mob> first = addMonster(1, kStartX + 90), second = addMonster(2, kStartX - 90);
    // Reach ends at 90 on either side, so 91 is out. The monster in MA_INHELL and the villager
    // without a template must be skipped too, though both stand at the hero's own spot.
    addMonster(3, kStartX + 91);
    addMonster(4, kStartX)->status = Mob::MA_INHELL;
    const Ref<ItemMap> item = addGroundItem(1, kStartX);
    addNpc(2, kStartX)->template_ = nullptr;
    const Ref<Npc> npc = addNpc(1, kStartX);

    cycle.next();
    EXPECT_EQ(me()->mobFocus, first);
    cycle.next();
    EXPECT_EQ(me()->mobFocus, second);
    cycle.next();
    EXPECT_EQ(me()->itemFocus, item);
    EXPECT_FALSE(me()->mobFocus);
    cycle.next();
    EXPECT_EQ(me()->npcFocus, npc);
}

TEST_F(Hud, MapChatIsTypedInTheKeyboardAndSentOnce) {
    tap(*hud()->btnChatMap);
    type("Xin chào");
    press(HostKey::Return);
    tick(3);
    const auto sent = roomServer.takeRequests(RoomCommands::CHAT_MAP);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].getText("message_chat"), "Xin chào");
    EXPECT_EQ(GuiMain::tfchatMap->getText(), "");
}

TEST_F(Hud, TheUnseenChatFieldTakesNoTaps) {
    showIconBar();
    // This point lies on the quest icon and the hidden field alike; the icon must win and no
    // keyboard may open.
    tap(iconBar()->iconMission->x + 10, GuiMain::tfchatMap->y + 5);
    EXPECT_EQ(iconBar()->indexpICon, MenuIcon::kQuests);
    EXPECT_FALSE(Keyboard::current());
}

TEST_F(Hud, TheChatPanelGetsKeysOnlyWhileOpen) {
    const Ref<GuiChatClanWorld> panel = screen()->guiChatClanWorld;
    const Ref<TField> field = panel->fatherChat[GuiChatClanWorld::CHAT_WORLD]->tfChar;
    press(HostKey{'a'});
    EXPECT_EQ(field->getText(), "");
    tap(*panel->bntOpen);
    press(HostKey{'b'});
    // The a typed while the panel was closed was dropped, not kept for later.
    EXPECT_EQ(field->getText(), "b");
}

TEST_F(Hud, TheMailIconOpensTheFirstUnreadConversation) {
    ChatPrivate::AddNewChater(5, "Read");
    ChatPrivate::AddNewChater(6, "Unread")->nTinChuaDoc = 2;
    ChatPrivate::AddNewChater(7, "Later")->nTinChuaDoc = 1;
    ChatPrivate::nTinChuaDoc = 3;
    // Row 0 has nothing unread, so row 1 opens although row 2 has unread messages too. Opening it
    // takes its 2 off the total of 3, which leaves 1.
    pointerDown(20, 78);
    EXPECT_EQ(GameCanvas::currentScreen, TabChat::gI());
    EXPECT_EQ(TabChat::gI()->indexRow, 1);
    EXPECT_EQ(ChatPrivate::nTinChuaDoc, 1);
}

TEST_F(Hud, TheQuestPanelParksAtTheEdgeAndComesBack) {
    const Ref<QShortQuest> panel = screen()->qShortQuest;
    tap(*panel->bntOpen);
    tick(20);
    EXPECT_EQ(panel->bntOpen->x + panel->bntOpen->w, GameCanvas::w);
    tap(*panel->bntOpen);
    tick(20);
    EXPECT_LE(panel->xMove, 0);
    EXPECT_GT(panel->xMove, -14);
}

TEST_F(Hud, TheBannerAndTheQuestPanelKeepClearOfTheBoardsAndTheSkillButtons) {
    const Command& board = *hud()->bntCharBoard;
    const InfoServer banner("Admin: hello");
    EXPECT_GE(banner.hpaint, board.y + board.h);
    EXPECT_GE(banner.hpaint, Image::getHeight(loadImageInterface::imgfocusActor));

    for (const char* line : {"Talk to Elder Maren in", "Willowmere", "and come back"}) {
        QuestReminders::listNhacNv.addElement(makeRef<InfoItem>(line));
    }
    tick();
    const Command& skill = *hud()->bntAttack_3;
    // The round button leaves its box's corner to whatever lies behind it.
    const int x = 2 * skill.x + 1, y = 2 * skill.y + 1;
    // Read before the panel slides away: had the panel reached behind the button, the same pixel
    // would differ once it is parked.
    const int withPanel = pixel(x, y);
    tap(*screen()->qShortQuest->bntOpen);
    tick(20);
    EXPECT_EQ(pixel(x, y), withPanel);
}

}  // namespace
