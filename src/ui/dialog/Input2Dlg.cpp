/*
 * Runs a box with two text fields above the soft keys. setTitle lays out the fields from the wider
 * title and focuses the first, show empties them and makes the dialog current, and update moves
 * the focus by key or click. The focus decides which field gets the typed keys and whose cmdClear
 * is the right soft key.
 */
#include "ui/dialog/Input2Dlg.h"

#include <algorithm>
#include <utility>

#include "app/GameCanvas.h"
#include "app/tScreen.h"
#include "graphics/mFont.h"
#include "ui/Paint.h"

namespace {

constexpr int kFrameWidth = GameCanvas::w - 2 * Input2Dlg::padLeft;
constexpr int kPromptLineHeight = 13;

bool isClicked(const TField& field) {
    return GameCanvas::isTouch && GameCanvas::isPointerClick &&
           GameCanvas::isPointSelect(field.x, field.y, field.width, field.height);
}

}  // namespace

void Input2Dlg::setTitle(const std::string& title, const std::string& title2) {
    titleLenght = std::max(mFont::tahoma_8b->getWidth(title), mFont::tahoma_8b->getWidth(title2));
    for (const Ref<TField>& field : {tfInput, tfInput2}) {
        // Both fields start after the wider title. If that is 60 wide, they begin at 110 and end
        // 10 short of the frame's right edge.
        field->x = titleLenght + padLeft + 10;
        field->width = kFrameWidth - titleLenght - 20;
        field->height = tScreen::ITEM_HEIGHT + 2;
    }
    tfInput->y = GameCanvas::h - 2 * tScreen::ITEM_HEIGHT - 50;
    tfInput->title = title;
    // This is ITEM_HEIGHT + 7 below the first field, which leaves a gap of 5 between the two.
    tfInput2->y = GameCanvas::h - tScreen::ITEM_HEIGHT - 43;
    tfInput2->title = title2;
    focusOn(0);
}

void Input2Dlg::show(const std::string& prompt, Ref<Command> close, Ref<Command> ok, int type1, int type2) {
    tfInput->setText("");
    tfInput->setIputType(type1);
    tfInput2->setText("");
    tfInput2->setIputType(type2);
    info = mFont::tahoma_8b->splitFontArray(prompt, kFrameWidth - padLeft);
    line = info.size();
    left = std::move(close);
    center = std::move(ok);
    show();
}

void Input2Dlg::show() {
    showing = GameCanvas::newLayer();
    GameCanvas::currentDialog = this;
}

void Input2Dlg::hide() {
    GameCanvas::endDlg();
}

void Input2Dlg::paint(mGraphics& g) {
    // Two prompt lines give 106. The bottom edge is fixed, so more lines push the top up.
    const int height = kPromptLineHeight * line + 80;
    Paint::paintInputDlg(g, padLeft, GameCanvas::h - tScreen::cmdH - 5 - height, kFrameWidth, height, info);
    for (const Ref<TField>& field : {tfInput, tfInput2}) {
        mFont::tahoma_8b->drawString(g, field->title + ": ", field->x - titleLenght - 5, field->y + 5, mFont::LEFT);
        field->paint(g);
    }
    Dialog::paint(g);
}

void Input2Dlg::keyPress(int keyCode) {
    focusedField()->keyPressed(keyCode);
    Dialog::keyPress(keyCode);
}

void Input2Dlg::update() {
    if (GameCanvas::keyPressed[KeyIndex::kUp]) focus = 0;
    if (GameCanvas::keyPressed[KeyIndex::kDown]) focus = 1;
    // The keys may just have changed focus, so the flags and the right command are brought into
    // line before the field updates.
    focusOn(focus);
    focusedField()->update();
    if (isClicked(*tfInput)) focusOn(0);
    if (isClicked(*tfInput2)) focusOn(1);
    // Repeated on each update because a change of focus puts another command in right.
    placeSoftKeys();
    Dialog::update();
}

void Input2Dlg::focusOn(int field) {
    focus = field;
    tfInput->isFocus = focus == 0;
    tfInput2->isFocus = focus != 0;
    right = focusedField()->cmdClear;
}
