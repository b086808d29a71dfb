#include "Scene.h"

#include "app/GameCanvas.h"
#include "game/GameScr.h"
#include "game/hud/MenuIcon.h"
#include "net/effects/CombatEffects.h"
#include "ui/Command.h"
#include "windows/character/TabScreenNew.h"
#include "world/character/Char.h"

namespace {

constexpr int kFirstId = 100;
constexpr int kTicksPerSecond = 30;
constexpr int kAnimations = 5, kMonsterKinds = 3;

// Spreads the numbers evenly over the view.
int placeOf(int number) {
    constexpr int kMargin = 45, kStride = 37;
    return GameScr::cmx + kMargin + number * kStride % (GameCanvas::w - 2 * kMargin);
}

}  // namespace

Scene::Scene() {
    startGame();
    enterWorld();
}

void Scene::clear() {
    if (GameScr::isBag) GameCanvas::AllInfo->cmdClose->performAction();
    me()->clearAllFocus();
    GameScr::resetAllvector();
    GameScr::vCharInMap.addElement(me());
    players_ = 0;
    tick(3 * kTicksPerSecond);
}

void Scene::addCrowd(int units) {
    players_ = 50 * units;
    for (int i = 0; i < players_; ++i) {
        addPlayer(kFirstId + i, placeOf(i), "Player " + std::to_string(i));
        addGroundItem(kFirstId + i, placeOf(i + 1), kHealthPotion);
    }
    for (int i = 0; i < 2 * players_; ++i) addMonster(kFirstId + i, placeOf(i), 1 + i % kMonsterKinds);
    for (int i = 0; i < 2 * kTicksPerSecond; ++i) {
        keepFighting();
        tick();
    }
}

void Scene::openFullBag() {
    for (int slot = 0; slot < kBagSize; ++slot)
        addBagItem(slot, static_cast<std::int16_t>(kSword + slot % 3), slot + 1);
    showIconBar();
    tap(*iconBar()->iconChar);
}

void Scene::keepFighting() {
    for (int i = ++round_ % kTicksPerSecond; i < players_; i += kTicksPerSecond) {
        const int id = kFirstId + i;
        CombatEffects::characterHitsMonster({.attackerId = id, .mobId = id, .hp = 50, .damage = 1 + round_ % 99});
        CombatEffects::findCharacter(id)->setSkillPaint(GameScr::sks[1 + i % kAnimations], 0);
    }
}
