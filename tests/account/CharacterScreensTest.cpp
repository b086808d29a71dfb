/*
 * Drives the character list and the creation screen as a player and a server would. Lists go in
 * through receiveCharacters, taps and keys act on the shown screen, and the requests are then
 * taken from the fake room server, which empties its log. An empty list leads to creation, a
 * filled one to selection. The two description tests at the end replace the class texts before the
 * creation screen opens.
 */
#include "account/AccountFixture.h"
#include "account/screens/CreatCharLayout.h"
#include "account/screens/CreatCharScr.h"
#include "account/screens/SelectCharScr.h"
#include "core/ScopeExit.h"
#include "platform/Keyboard.h"
#include "ui/Scroll.h"
#include "ui/input/TField.h"
#include "ui/text/TextLanguage.h"
#include "ui/text/mResources.h"

namespace {

class SelectionTest : public AccountFixture {
protected:
    static Ref<SelectCharScr> screen() { return SelectCharScr::gI(); }

    static std::vector<int> pixelsOfSlot(int slot) {
        std::vector<int> pixels;
        // Reads one column of 60 pixels through the slot's figure. Pixels are twice as fine as the
        // tap coordinates, so slot 0 is read at x 212 and slot 1 at 414.
        for (int y = 290; y < 350; ++y) pixels.push_back(pixel(2 * (106 + 101 * slot), y));
        return pixels;
    }
};

TEST_F(SelectionTest, TheListFillsThreeSlotsAndEndsTheWait) {
    GameCanvas::startWaitDlg();
    // Four characters for three slots: the fourth has to be dropped. The second and third have
    // part lists that can't be read in full.
    receiveCharacters({character(11, "Ann", 300), character(12, "Bob", 1, "9,x,11"), character(13, "Cy", 1, ""),
                       character(14, "Di")});
    ASSERT_TRUE(isShown<SelectCharScr>());
    EXPECT_EQ(dialogText(), "");
    EXPECT_THAT(screen()->charIDDB, ElementsAre(11, 12, 13));
    EXPECT_EQ(screen()->lv[0], 300);
    EXPECT_THAT(screen()->parthead, ElementsAre(6, 9, 0));
    // In "9,x,11" the head 9 is kept, but the leg after the unreadable part stays 0 although 11 is
    // a number. An empty list of parts gives 0 throughout.
    EXPECT_THAT(screen()->partleg, ElementsAre(8, 0, 0));

    // A further list that arrives while the selection is already shown must not replace the slots
    // under the player's finger.
    receiveCharacters({character(20, "Late")});
    EXPECT_EQ(screen()->name[0], "Ann");
}

TEST_F(SelectionTest, AFilledSlotIsPlayedAndAnEmptyOneCreates) {
    receiveCharacters({character(11, "Ann"), character(12, "Bob")});
    // A tap away from the slots and then Return must send nothing. Taking the log here also makes
    // sure that the next take holds just the choice.
    tap(200, 20);
    press(HostKey::Return);
    EXPECT_THAT(roomServer.take(), IsEmpty());

    chooseSlot(1);
    const auto requests = roomServer.take(Kind::Request);
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(toJson(requests[0]), R"({"cmd":"control","params":{"command":"select_char","id_char":12},"room":-1})");
    EXPECT_EQ(dialogText(), mResources::PLEASEWAIT);

    // The wait box of the first choice is still up. It has to go before a tap can reach the empty
    // slot.
    GameCanvas::endDlg();
    chooseSlot(2);
    EXPECT_TRUE(isShown<CreatCharScr>());
}

TEST_F(SelectionTest, ALostConnectionEndsTheWaitForTheChosenCharacter) {
    receiveCharacters({character(11, "Ann")});
    chooseSlot(0);
    ASSERT_EQ(dialogText(), mResources::PLEASEWAIT);
    roomServer.dropConnection();
    tick();
    EXPECT_TRUE(isShown<LoginScr>());
    EXPECT_EQ(dialogText(), mResources::SERVER_MAINTENANCE);
    tap(*GameCanvas::msgdlg->center);
    EXPECT_EQ(dialogText(), "");
}

TEST_F(SelectionTest, TheKeysGoRoundTheSlots) {
    // One character fills slot 0. Left goes round to slot 2 and Right comes back to 0, so the
    // request at the end shows that the wrap landed on the filled slot.
    receiveCharacters({character(11, "Ann")});
    press(HostKey::Left);
    EXPECT_EQ(SelectCharScr::indexSelect, 2);
    press(HostKey::Right);
    press(HostKey::Return);
    EXPECT_THAT(roomServer.takeRequests("select_char"), SizeIs(1));
}

TEST_F(SelectionTest, ACharacterWithABadPartHasNoFigureAndCanBeChosen) {
    const auto paintWith = [this](const std::string& parts) {
        // Leaving for the login screen first lets the next list count, because the selection
        // ignores a list that comes while it is shown.
        login()->switchToMe();
        receiveCharacters({character(11, "", 1, parts)});
        // The camera is moved off 0, yet the figure must still be found in the column of its slot.
        GameScr::cmx = 100;
        tick();
        return pixelsOfSlot(0);
    };
    const auto figure = paintWith("6,7,8"), noFigure = paintWith("-1,-1,-1");
    EXPECT_NE(figure, noFigure);
    // One part beyond the table is enough to drop the whole figure: the picture equals that of
    // three bad parts, without a lone head or legs.
    EXPECT_EQ(paintWith("6,99999,8"), noFigure);
    // The slot now holds the character with part 99999, from the last call of paintWith.
    chooseSlot(0);
    EXPECT_THAT(roomServer.takeRequests("select_char"), SizeIs(1));
}

TEST_F(SelectionTest, TheNextAccountDoesNotSeeTheLastOnesCharacters) {
    receiveCharacters({character(11, "Ann")});
    tap(*screen()->right);
    EXPECT_TRUE(isShown<LoginScr>());
    EXPECT_THAT(roomServer.take(Kind::Logout), SizeIs(2));
    // Sent before the server read the logout, as after a character is made.
    receiveCharacters({character(11, "Ann")});
    EXPECT_TRUE(isShown<LoginScr>());

    GameCanvas::startWaitDlg();
    // The accepted login makes lists count again. This one is empty, so it opens creation and ends
    // the wait, and going back from there must show an empty first slot.
    acceptLogin({});
    ASSERT_TRUE(isShown<CreatCharScr>());
    EXPECT_EQ(dialogText(), "");
    tap(*CreatCharScr::gI()->left);
    ASSERT_TRUE(isShown<SelectCharScr>());
    EXPECT_FALSE(screen()->name[0]);
}

TEST_F(SelectionTest, AListThatCannotBeReadShowsNobody) {
    receiveCharacters({character(11, "Ann")});
    tap(*screen()->right);
    // The id is a text where a number is expected. The reading fails once, which takeFailures
    // collects, and the selection still opens, without the name left by the account before.
    acceptLogin({RoomObject().putText("id", "eleven")});
    EXPECT_TRUE(isShown<SelectCharScr>());
    EXPECT_FALSE(screen()->name[0]);
    EXPECT_THAT(takeFailures(), SizeIs(1));
}

class CreationTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // The empty list is what opens the creation screen, so each test starts there.
        receiveCharacters({});
    }

    static Ref<CreatCharScr> screen() { return CreatCharScr::gI(); }
    void tapName() { tap(200, 220); }

    // Empty when the button is not there.
    RoomObject create() {
        tap(310, 225);
        const auto requests = roomServer.takeRequests("create_char");
        // The log may hold several requests. The latest one belongs to the tap above.
        return requests.empty() ? RoomObject() : requests.back();
    }
};

TEST_F(CreationTest, SendsTheTouchedChoicesAndReturnsWithTheNewList) {
    tap(*screen()->female);
    tap(100, 70);
    tap(90, 170);
    tapName();
    type("Lan Anh");
    press(HostKey::Return);
    // Every choice made by touch has to arrive in one request. The parts 45,46,47 follow from the
    // choices, while an untouched screen sends 6,7,8, as checked below.
    EXPECT_EQ(toJson(create()), R"({"charclass":2,"charname":"Lan Anh","command":"create_char","gender":1,)"
                                R"("hephai":4,"part_info":"45,46,47"})");

    // The answer to the request does not leave the screen by itself. The new list that follows
    // does.
    receive("create_char", RoomObject().putByte("status", 0));
    EXPECT_TRUE(isShown<CreatCharScr>());
    receiveCharacters({character(1, "Lan Anh")});
    EXPECT_TRUE(isShown<SelectCharScr>());

    // Opening the screen again forgets the earlier choices and the typed name. With no name typed,
    // a generated one goes out, ending in a number from 1000 to 9999.
    screen()->switchToMe();
    const RoomObject fresh = create();
    EXPECT_EQ(fresh.getText("part_info"), "6,7,8");
    EXPECT_THAT(fresh.getText("charname"), testing::MatchesRegex("char_test_[1-9][0-9][0-9][0-9]"));
}

TEST_F(CreationTest, TheOpenKeyboardStripTakesATapOverTheGenders) {
    using namespace CreatCharLayout;
    // The choice shows in which picture the button carries, so the test compares the button's
    // picture with the one for a chosen female.
    const auto femaleChosen = [] { return screen()->female->img == CreatCharScr::gender[kFemaleOn]; };
    tapName();
    type("Lan");
    // The strip covers the top of the screen, where the genders lie.
    tap(*screen()->female);
    EXPECT_FALSE(femaleChosen());
    ASSERT_TRUE(Keyboard::current());
    // Return closes the strip and keeps the text. After that the same tap reaches the gender
    // button.
    press(HostKey::Return);
    EXPECT_EQ(create().getText("charname"), "Lan");

    tap(*screen()->female);
    EXPECT_TRUE(femaleChosen());
}

TEST_F(CreationTest, ChoicesByKeyDressTheFigureToo) {
    using namespace CreatCharLayout;
    // The screen starts on the name row. The first Down reaches the genders and the second one the
    // classes, so Right and Left change different things.
    press(HostKey::Down);
    press(HostKey::Right);
    EXPECT_EQ(std::pair(screen()->male->img, screen()->female->img),
              std::pair(CreatCharScr::gender[kMaleOff], CreatCharScr::gender[kFemaleOn]));
    press(HostKey::Down);
    press(HostKey::Left);
    const RoomObject request = create();
    EXPECT_EQ(request.getByte("gender"), 1);
    EXPECT_EQ(request.getByte("charclass"), 1);
    EXPECT_EQ(request.getText("part_info"), "96,97,98");
}

TEST_F(CreationTest, AMissingPartLeavesTheRestOfTheScreen) {
    // The left panels, and the middle column where the figure stands.
    const auto painted = [this] {
        tick();
        std::vector<int> panels, figure;
        for (int y = 80; y < 460; ++y) {
            for (int x = 30; x < 250; ++x) panels.push_back(pixel(x, y));
            for (int x = 360; x < 440; ++x) figure.push_back(pixel(x, y));
        }
        return std::pair(panels, figure);
    };
    // The table is read once a process, for every test that follows.
    const ScopeExit restore([table = GameScr::parts] { GameScr::parts = table; });
    const auto [panels, dressed] = painted();
    GameScr::parts[CreatCharScr::indexBody] = nullptr;
    const auto [panelsWithoutBody, withoutBody] = painted();
    // With the body already gone, taking the hair and the legs too gives a picture of nothing at
    // all in the middle. It tells whether the earlier picture still had the other parts.
    for (const int part : {CreatCharScr::indexHair, CreatCharScr::indexleg}) GameScr::parts[part] = nullptr;
    const auto [_, bare] = painted();

    EXPECT_TRUE(panelsWithoutBody == panels);
    EXPECT_TRUE(withoutBody != dressed);
    EXPECT_TRUE(withoutBody != bare) << "the head and the legs";
}

TEST_F(CreationTest, CreateComesBackWhenTheGenderRowIsLeft) {
    const std::function<void()> waysBack[] = {[this] { press(HostKey::Up); }, [] { screen()->switchToMe(); },
                                              [this] { tapName(); }};
    for (const auto& leaveRow : waysBack) {
        // This tap selects the gender row, which takes the right command away. The three ways back
        // must each restore it.
        tap(200, 120);
        EXPECT_FALSE(screen()->right);
        leaveRow();
        EXPECT_EQ(CreatCharScr::selected, CreatCharScr::kNameRow);
        // The request gets no answer, so the screen stays up and the next way back can start from
        // it.
        EXPECT_TRUE(create().has("charname"));
    }
}

// Descriptions too long for their box: the first class's is long, the second's longer.
class LongDescriptions : public CreationTest {
protected:
    void SetUp() override {
        // Skips the SetUp of CreationTest, which would open the creation screen before the long
        // texts are in place.
        AccountFixture::SetUp();
        const auto words = [](int count) {
            std::string text;
            for (int i = 0; i < count; ++i) text += "word ";
            return text;
        };
        TextLanguage::infoClazzz = {words(30), words(90), words(5)};
        receiveCharacters({});
    }

    void scrollClassDescription() {
        // Six drags upwards of 46 each, 276 together. The ticks afterwards let the text come to
        // rest before its position is read.
        for (int i = 0; i < 6; ++i) drag(340, 140, 340, 94);
        tick(30);
    }
    void comeBack() {
        tap(*screen()->left);
        ASSERT_TRUE(isShown<SelectCharScr>());
        screen()->switchToMe();
        tick(30);
    }
};

TEST_F(LongDescriptions, StayWhereTheyWereLeftAsFarAsTheShownOneReaches) {
    // The reference is held while the screen is left and opened again, so the test relies on the
    // screen keeping the same Scroll.
    const Scroll& description = *screen()->scrInfoClass;
    scrollClassDescription();
    const int end = description.cmy;
    ASSERT_GT(end, 0);
    comeBack();
    EXPECT_EQ(description.cmy, end);

    tap(70, 75);
    EXPECT_EQ(description.cmy, 0) << "another class starts at the top";
    scrollClassDescription();
    ASSERT_GT(description.cmy, end);
    // Coming back selects the first class again. Its text is shorter, so the larger offset of the
    // second class is cut down to the first one's end.
    comeBack();
    EXPECT_EQ(screen()->indexClass, 0);
    EXPECT_EQ(description.cmy, end) << "the last lines of the first class";
}

TEST_F(LongDescriptions, AStepByKeyLeavesThemWhereTheyWereAsFarAsTheNewOneReaches) {
    const Scroll& description = *screen()->scrInfoClass;
    tap(70, 75);
    scrollClassDescription();
    const int end = description.cmy;
    press(HostKey::Down);
    press(HostKey::Down);
    // A tap on another class starts at the top, but a step by key keeps the offset and cuts it to
    // what the shorter text allows.
    press(HostKey::Left);
    tick(30);
    EXPECT_EQ(screen()->indexClass, 0);
    ASSERT_GT(description.cmy, 0);
    EXPECT_EQ(description.cmy, description.cmyLim) << "the last lines of the shorter one";
    const int shorterEnd = description.cmy;
    press(HostKey::Right);
    tick(30);
    // The cut is lasting: back on the longer text the offset stays at the shorter end instead of
    // returning to the old one.
    EXPECT_EQ(description.cmy, shorterEnd);
    EXPECT_LT(shorterEnd, end);
}

}  // namespace
