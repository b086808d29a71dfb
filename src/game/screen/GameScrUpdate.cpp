/*
 * Advances the game screen by one tick: scenery and camera, then characters, items, monsters and
 * NPCs, then flying text and effects. While isBag is set, the character window takes its keys and
 * its update before the world moves and its pointer input after.
 */
#include <algorithm>

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/QShortQuest.h"
#include "ui/Scroll.h"
#include "ui/notice/InfoServer.h"
#include "windows/character/TabScreenNew.h"
#include "windows/chat/ChatTextField.h"
#include "windows/chat/GuiChatClanWorld.h"
#include "windows/social/GuiContact.h"
#include "world/effect/Effect2.h"
#include "world/effect/MainEffect.h"
#include "world/item/ItemMap.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"
#include "world/scenery/Laroi.h"

namespace {

constexpr int kNoticeTickStep = 23, kNoticeSteps = 21;
constexpr int kFallbackBackground = 2;

template <class Element>
void updateAll(const mVector<Ref<Element>>& list) {
    for (const auto& element : list) element->update();
}

void repairBackground() {
    const auto& layers = GameCanvas::imgBG;
    // A single null layer is enough to load the whole fallback background. An empty list holds no
    // null and triggers nothing.
    if (std::find(layers.begin(), layers.end(), nullptr) != layers.end()) GameCanvas::loadBG(kFallbackBackground);
}

}  // namespace

void GameScr::update() {
    updateTestNotice();
    Laroi::update_Laroi();
    updateCloudy();
    repairBackground();
    scrMain->updatecm();
    guiChatClanWorld->Update();
    if (isBag) {
        GameCanvas::AllInfo->updatekey();
        GameCanvas::AllInfo->update();
    }
    updateAll(veffClient);
    guiMain->update();
    updateCamera();
    ChatTextField::gI()->update();
    updateAll(vCharInMap);
    updateAll(vItemMap);
    updateAll(vMob);
    updateAll(vNpc);
    updateFlyText();
    updateAll(Effect2::vEffect2);
    // isBag is read again, so a window closed earlier in this tick gets no pointer input.
    if (isBag) GameCanvas::AllInfo->updatePointer();
    qShortQuest->Update();
    guiContact->Update();
}

void GameScr::updateTestNotice() {
    // The order of the tests matters: the counter grows just on ticks divisible by 23. The notice
    // is queued at the 21st such tick, so 21 * 23 = 483 ticks lie between two notices.
    if (GameCanvas::gameTick % kNoticeTickStep != 0 || ++countshow_server_test < kNoticeSteps) return;
    countshow_server_test = 0;
    InfoServer::enqueue(makeRef<InfoServer>("Admin: Game is testing, please waitting...thank you!!!"));
}
