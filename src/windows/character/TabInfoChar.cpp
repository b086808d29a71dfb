/*
 * Shows eight gates beside a body figure, the points in each, and a list of statistics on the
 * left. A tap on a gate is remembered in indexFocus and focuses the one text field; once the entry
 * is confirmed, update() sends the gate and the number to the server. Nothing is added locally:
 * the numbers are read from Char::myChar() at each paint. The gate number, 0 to 7, is the index
 * into kGateTable, diemTN and subTn and also goes into the request.
 */
#include "windows/character/TabInfoChar.h"

#include <utility>

#include "app/GameCanvas.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "net/Service.h"
#include "platform/Text.h"
#include "ui/Scroll.h"
#include "ui/input/TField.h"
#include "ui/text/T.h"
#include "windows/character/MainTabNew.h"
#include "windows/common/WindowKit.h"
#include "world/character/Char.h"

namespace {

constexpr int xTabInfo = MainTabNew::xTab - 22;
constexpr int kGatesPerColumn = 4, kGateTouchSize = 20, kRowHeight = 14;

// Each gate is joined to a point of the body figure.
constexpr struct {
    const char* name;
    // Measured from (xTabInfo + 30, yTab + 37), which paintGates() adds.
    int xBody, yBody;
} kGateTable[TabInfoChar::kGates] = {{"Khai Môn", 77, 68}, {"Hưu Môn ", 77, 80}, {"Sinh Môn ", 77, 92},
                                     {"Đỗ Môn", 77, 101},  {"Cảnh Môn", 91, 35}, {"Thương Môn", 80, 35},
                                     {"Kinh Môn", 92, 80}, {"Tử Môn", 86, 113}};

// The order is that of display, not of the gates: "Mana" stands second but reads gate 7.
constexpr struct {
    const char* label;
    int gate;
} kStatistics[] = {{"HP", 0},           {"Mana", 7},           {"Tấn công VL", 1}, {"Tấn công Phép", 2},
                   {"Phòng thủ VL", 3}, {"Phòng thủ Phép", 4}, {"Tốc đánh", 6},    {"Bạo kích", 5}};

int xGate(int gate) {
    return xTabInfo + (gate < kGatesPerColumn ? 45 : 155);
}

// Gates 0 to 3 stand on the left, 4 to 7 on the right: gate 6 is third from the top, at yTab + 67
// + 74.
int yGate(int gate) {
    return MainTabNew::yTab + 67 + 37 * (gate % kGatesPerColumn);
}

}  // namespace

TabInfoChar::TabInfoChar(std::string name)
    : MainTabNew(std::move(name), MY_INFO),
      tfPoint(makeRef<TField>(xTab + 5, GameCanvas::h - 25)),
      infoPaintChar(makeRef<Scroll>()) {
    tfPoint->width = wtab2 - 10;
    tfPoint->height = ITEM_HEIGHT + 2;
    tfPoint->setIputType(TField::INPUT_ALPHA_NUMBER_ONLY);
    tfPoint->setMaxTextLenght(40);
}

void TabInfoChar::updateKey() {
    for (int gate = 0; gate < kGates; ++gate) {
        if (GameCanvas::isPointSelect(xGate(gate), yGate(gate), kGateTouchSize, kGateTouchSize)) beginEntry(gate);
    }
    tfPoint->update();
    infoPaintChar->updateKey();
    infoPaintChar->updatecm();
}

void TabInfoChar::beginEntry(int gate) {
    indexFocus = gate;
    tfPoint->name = kGateTable[gate].name;
    // Focuses the field; only a tap on the field itself opens the keyboard.
    tfPoint->setTextBox();
    GameCanvas::isPointerJustRelease = false;
}

void TabInfoChar::update() {
    // Loaded at the first update, and tried again as long as imgnv is empty.
    if (!imgnv) {
        imgnv = GameCanvas::loadImage("/GuiKovalt/human/imgNv.png");
        bt_Plus_0 = GameCanvas::loadImage("/GuiKovalt/human/bt_Plus_0.png");
    }
    if (tfPoint->isFocus) tfPoint->update();
    // Reads the flag and clears it in one step, so one confirmation sends at most one request.
    if (std::exchange(tfPoint->isOKReturn, false)) sendEntry();
}

void TabInfoChar::sendEntry() {
    // The gate is given up even if the text turns out not to be a number; another try starts with
    // a tap on a gate.
    const int gate = std::exchange(indexFocus, -1);
    const auto points = Text::parseShort(tfPoint->getText());
    if (gate < 0 || !points) return;
    Service::gI()->requestADD_BASE_POINT(gate, *points);
    tfPoint->setText("");
}

void TabInfoChar::keypress(int keyCode) {
    if (tfPoint->isFocus) tfPoint->keyPressed(keyCode);
}

void TabInfoChar::paint(mGraphics& g) {
    g.drawImage(imgnv, xTabInfo + 30, yTab + 42);
    paintGates(g);
    mFont::tahoma_7->drawString(g, "Điểm: " + std::to_string(Char::myChar()->totalTN), xTabInfo + 40, yTab + 32,
                                mFont::LEFT);
    if (tfPoint->isFocus) tfPoint->paint(g);
    paintStatistics(g);
}

void TabInfoChar::paintGates(mGraphics& g) const {
    for (int gate = 0; gate < kGates; ++gate) {
        const int x = xGate(gate), y = yGate(gate);
        // The box is 5 pixels wider than the touch square on either side.
        const int left = x - 5, right = x + 25, underline = y + 21;
        const auto& entry = kGateTable[gate];
        g.setColor(0x000000);
        g.fillRect(left, y, right - left, 20);
        g.setColor(0xFFFFFF);
        g.drawLine(left, underline, right, underline);
        // The line leaves from the end that faces the figure. For gate 0 it runs from (xTabInfo +
        // 70, yTab + 88) to (xTabInfo + 107, yTab + 105).
        g.drawLine(gate < kGatesPerColumn ? right : left, underline, xTabInfo + 30 + entry.xBody,
                   yTab + 37 + entry.yBody);
    }
    // A second pass, so that no connecting line is drawn over a name or number.
    for (int gate = 0; gate < kGates; ++gate) {
        const int x = xGate(gate) + 10, y = yGate(gate);
        WindowKit::paintCentred(g, bt_Plus_0, x, y + 2);
        mFont::tahoma_7_green->drawString(g, std::to_string(Char::myChar()->diemTN.valueOr(gate)), x, y + 7,
                                          mFont::CENTER);
        mFont::tahoma_6_white->drawString(g, kGateTable[gate].name, x, y - 10, mFont::CENTER);
    }
}

void TabInfoChar::paintStatistics(mGraphics& g) {
    const mGraphics::Saved saved(g);
    // One row for the class and one for each gate.
    infoPaintChar->setStyle(kGates + 1, kRowHeight, xDetails, yDetails, widthSubFrame - 10, heightSubFrame - 20, true,
                            1);
    infoPaintChar->setClip(g);

    const Ref<Char> me = Char::myChar();
    const Ref<mFont>& white = mFont::tahoma_7_white;
    int y = yTab + kRowHeight;
    white->drawString(g, "Class: " + T::nameClass.valueOr(me->cClass), xDetails, y, mFont::LEFT);
    for (const auto& statistic : kStatistics) {
        y += kRowHeight;
        const std::string label = std::string(statistic.label) + ": ";
        const std::string value = std::to_string(me->diemTN.valueOr(statistic.gate));
        white->drawString(g, label, xDetails, y, mFont::LEFT);
        mFont::tahoma_7_green->drawString(g, value, xDetails + white->getWidth(label), y, mFont::LEFT);
        if (const int bonus = me->subTn.valueOr(statistic.gate); bonus > 0) {
            // Placed by the width of label and value in the white font, although the value is
            // drawn in the green one, so both fonts need equal widths.
            mFont::tahoma_7_blue->drawString(g, "   +" + std::to_string(bonus),
                                             xDetails + white->getWidth(label + value), y, mFont::LEFT);
        }
    }
}
