#pragma once

#include <gmock/gmock.h>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "platform/Rect.h"
#include "support/SentMessages.h"
#include "support/WorldFixture.h"
#include "ui/Command.h"
#include "ui/dialog/MsgDlg.h"
#include "world/character/Char.h"

// The client in the village, with what it takes to work a window as a player does.
class WindowFixture : public WorldFixture {
protected:
    using Payloads = std::vector<Bytes>;
    using WorldFixture::tap;

    // Taps an icon of the bar. The requests made on opening stay to be taken.
    void open(const Ref<Command>& icon) {
        if (hud()->moveClose) showIconBar();
        // It may still be sliding in.
        tick(12);
        tap(*icon);
        tick();
    }

    void tap(const Rect& area) { tap(area.x + area.w / 2, area.y + area.h / 2); }

    void answerYes() {
        ASSERT_TRUE(GameCanvas::currentDialog);
        tap(*Ref(GameCanvas::msgdlg->left));
        EXPECT_FALSE(GameCanvas::currentDialog);
    }

    static std::string dialogText() {
        std::string text;
        if (!GameCanvas::currentDialog) return text;
        for (const std::string& line : GameCanvas::msgdlg->info) text += (text.empty() ? "" : " ") + line;
        return text;
    }

    // Into the keyboard that a field has opened.
    void enter(const std::string& text) {
        type(text);
        tick();
        press(HostKey::Return);
        tick();
    }

    // No window is left, and the own character is still on the map.
    static void expectBackInGame() {
        EXPECT_TRUE(GameScr::isCurrent());
        EXPECT_FALSE(GameScr::isBag);
        EXPECT_FALSE(MenuIcon::isShowTab);
        EXPECT_TRUE(GameScr::vCharInMap.contains(me()));
    }

    // The logical rectangle as it is on the screen now.
    static std::vector<int> picture(const Rect& area) {
        std::vector<int> pixels;
        for (int y = 2 * area.y; y < 2 * (area.y + area.h); ++y) {
            for (int x = 2 * area.x; x < 2 * (area.x + area.w); ++x) pixels.push_back(pixel(x, y));
        }
        return pixels;
    }
};
