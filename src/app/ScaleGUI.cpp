/*
 * Keeps the drawing size and a stack of uniform scales, so that BeginGUI and EndGUI can nest as
 * long as they are paired.
 */
#include "app/ScaleGUI.h"

#include <algorithm>

#include "app/tScreen.h"
#include "platform/Screen.h"

void ScaleGUI::initScaleGUI() {
    WIDTH = Screen::kWidth;
    HEIGHT = Screen::kHeight;
}

void ScaleGUI::BeginGUI() {
    if (!scaleScreen) return;
    stack.push_back(scale);
    // The smaller ratio keeps the whole area visible: 480 by 320 on 960 by 480 scales by 1.5, not
    // 2.
    scale *= std::min(static_cast<float>(tScreen::width) / WIDTH, static_cast<float>(tScreen::height) / HEIGHT);
}

void ScaleGUI::EndGUI() {
    if (!scaleScreen || stack.empty()) return;
    scale = stack.back();
    stack.pop_back();
}

float ScaleGUI::scaleX(float x) {
    return scaleScreen ? WIDTH * x / static_cast<float>(tScreen::width) : x;
}

float ScaleGUI::scaleY(float y) {
    return scaleScreen ? HEIGHT * y / static_cast<float>(tScreen::height) : y;
}
