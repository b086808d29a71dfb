/*
 * Draws one frame of the game screen from back to front, so the order of the calls in paint
 * decides what covers what. paintGround fills the canvas with sky and background and then shifts
 * the context by the camera, after which the map, its inhabitants and the foreground are drawn in
 * map coordinates. tScreen::paint ends that stretch, and paintInterface draws the chat, the quest
 * display and the windows in canvas coordinates.
 */
#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/GuiMain.h"
#include "game/hud/MenuIcon.h"
#include "game/hud/QShortQuest.h"
#include "graphics/StaticObj.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "platform/Log.h"
#include "windows/character/TabScreenNew.h"
#include "windows/chat/ChatTextField.h"
#include "windows/chat/GuiChatClanWorld.h"
#include "windows/common/WindowKit.h"
#include "world/effect/Effect2.h"
#include "world/effect/MainEffect.h"
#include "world/item/ItemMap.h"
#include "world/map/TileMap.h"
#include "world/map/Waypoint.h"
#include "world/monster/Mob.h"
#include "world/npc/Npc.h"
#include "world/scenery/BgItem.h"
#include "world/scenery/Laroi.h"

namespace {

constexpr int kSkyColor = 0x3AADFE, kBlack = 0;
constexpr int kMarkerAboveHead = 35, kMarkerAboveItem = 65;
constexpr int kFirstTopLayer = 4;

template <class Element>
void paintAll(mGraphics& g, const mVector<Ref<Element>>& list) {
    // Elements are used unchecked, so a list given to this function must hold no null.
    for (const auto& element : list) element->paint(g);
}

template <class Test>
void paintDecorations(mGraphics& g, Test isWantedLayer) {
    for (const auto& item : TileMap::vCurrItem) {
        // An idImage of -1 marks an entry without a picture, which is skipped.
        if (item->idImage != -1 && isWantedLayer(item->layer)) item->paint(g);
    }
}

void paintFocusMarkers(mGraphics& g, const Char& me) {
    // Gives 0 to 4, each held for four ticks, before jumping back to 0. At tick 27, 27 % 20 is 7
    // and 7 / 4 is 1, so the markers sit one pixel lower.
    const int bob = GameCanvas::gameTick % 20 / 4;
    const auto mark = [&](int x, int y) {
        g.drawImage(GameScr::imgFocusActor, x, y + bob, StaticObj::VCENTER_HCENTER);
    };
    // The four tests are independent, so several markers can show at once. Smaller y is higher up,
    // hence the subtractions.
    if (const Ref<Npc> npc = me.npcFocus) mark(npc->cx, npc->cy - npc->ch - kMarkerAboveHead);
    if (const Ref<Char> player = me.charFocus) mark(player->cx, player->cy - player->ch - kMarkerAboveHead);
    if (const Ref<Mob> mob = me.mobFocus) mark(mob->x, mob->y - mob->h - kMarkerAboveHead);
    if (const Ref<ItemMap> item = me.itemFocus) mark(item->x, item->y - kMarkerAboveItem);
}

// A second pass after the characters themselves, so that no character drawn in the first pass
// covers a skill.
void paintSkillAnimations(mGraphics& g) {
    for (const auto& c : GameScr::vCharInMap) {
        if (c->skillPaint && !c->isDead()) c->paintCharWithSkill(g);
    }
}

void paintWaypointArrow(mGraphics& g) {
    const int labelDrop = mGraphics::getImageHeight(loadImageInterface::imgXinCho) / 3 + 2;
    for (const auto& exit : TileMap::vGo) {
        exit->paint(g);
        if (exit->name.empty()) continue;
        // Halfway between the edges: minX 100 and maxX 140 give 120.
        const int middle = exit->minX + (exit->maxX - exit->minX) / 2;
        mFont::tahoma_7->drawString(g, exit->name, middle, exit->minY + labelDrop, mFont::CENTER);
    }
}

void paintInfoMod(mGraphics& g, const Ref<Mob>& mob) {
    if (!mob || mob->mobName.empty()) return;
    mFont::tahoma_7_white->drawString(g, mob->mobName, mob->x, mob->y - mob->h - 20, mFont::CENTER);
}

void paintForeground(mGraphics& g) {
    GameScr::paintBgItem(g, 2);
    GameScr::paintBgItem(g, 3);
    // Layers from 4 up share one pass in list order and are not sorted: a decoration of layer 5
    // listed before one of layer 4 ends up beneath it.
    paintDecorations(g, [](int layer) { return layer >= kFirstTopLayer; });
}

void paintCharacterWindow(mGraphics& g) {
    WindowKit::paintVeil(g);
    GameCanvas::AllInfo->paint(g);
}

}  // namespace

void GameScr::loadImages() {
    imgFocusActor = GameCanvas::loadImage("/GuiKovalt/imgFocus.png");
    imgQuest = GameCanvas::loadImage("/imgNpcQuest.png");
    loadCloudy();
}

void GameScr::paint(mGraphics& g) {
    const Ref<Char> me = Char::myChar();
    guarded("GameScene paint error", [&] { paintGround(g); });
    Laroi::paint_Laroi(g);
    paintAll(g, vNpc);
    paintAll(g, vMob);
    paintFocusMarkers(g, *me);
    paintAll(g, vCharInMap);
    paintSkillAnimations(g);
    paintFlyText(g);
    paintAll(g, veffClient);
    paintWaypointArrow(g);
    paintInfoMod(g, me->mobFocus);
    paintAll(g, vItemMap);
    paintAll(g, Effect2::vEffect2);
    paintAll(g, Effect2::vEffect2Outside);
    paintForeground(g);
    // Cancels the camera's translation.
    tScreen::paint(g);
    paintInterface(g);
}

// Leaves the context in map coordinates.
void GameScr::paintGround(mGraphics& g) {
    g.setColor(kSkyColor);
    g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
    GameCanvas::PaintBGGameScr(g);
    // From here on a map position is drawn relative to the camera: with cmx 450, map x 500 lands
    // on canvas x 50. Sky and background come earlier because they have to fill the canvas
    // wherever the camera is.
    g.translate(-cmx, -cmy);
    paintCloudy(g);
    TileMap::paintMap(g);
    for (const auto& exit : TileMap::vGo) {
        exit->paint(g);
        g.setColor(kBlack);
        // The black area covers what exit->paint drew inside it. paintWaypointArrow paints the
        // exits once more later in the frame, on top of the characters.
        g.fillRect(exit->minX, exit->minY, exit->maxX - exit->minX, exit->maxY - exit->minY);
    }
}

void GameScr::paintInterface(mGraphics& g) const {
    ChatTextField::gI()->paint(g);
    qShortQuest->Paint(g);
    // Limits drawing to rows -4 to 95. The clip stays in force for the calls below until one of
    // them sets another.
    g.setClip(0, -4, GameCanvas::w, 100);
    guiMain->Paint(g);
    if (isBag) paintCharacterWindow(g);
    if (!MenuIcon::isShowTab) guiChatClanWorld->Paint(g);
}

void GameScr::resetTranslate(mGraphics& g) {
    constexpr int kAboveCanvas = 200;
    // translate adds to the present shift, so moving by its negative brings it to zero: -450 is
    // answered with +450.
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    // The height grows by the same 200 that the top is raised, so the bottom edge stays at the
    // canvas edge.
    g.setClip(0, -kAboveCanvas, GameCanvas::w, GameCanvas::h + kAboveCanvas);
}

void GameScr::paintBgItem(mGraphics& g, int layer) {
    paintDecorations(g, [layer](int itemLayer) { return itemLayer == layer; });
}
