#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Ref.h"
#include "core/mHashtable.h"
#include "world/monster/MobTemplate.h"

class Char;
class mGraphics;

// A monster. The server decides what happens to it; this only acts it out.
class Mob : public virtual Object {
public:
    // Values of status.
    static constexpr std::int8_t MA_INHELL = 0, MA_DEADFLY = 1, MA_STANDWAIT = 2, MA_ATTACK = 3, MA_STANDFLY = 4,
                                 MA_WALK = 5, MA_FALL = 6, MA_INJURE = 7;
    // Ways of moving.
    static constexpr std::int8_t TYPE_DUNG = 0, TYPE_DI = 1, TYPE_NHAY = 2, TYPE_LET = 3, TYPE_BAY = 4,
                                 TYPE_BAY_DAU = 5;
    // The image set of the training dummy.
    static constexpr std::int8_t type_MOCNHAN = 43;

    static constexpr std::array<int, 9> framemove = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    static constexpr std::array<int, 12> frameAttack = {3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
    static constexpr std::array<int, 12> frameBeAttack = {4, 4, 4, 4, 6, 6, 6, 6, 4, 4, 4, 4};

    // By id, and filled on first use, so they may be cleared at any time.
    static inline mHashtable<int, Ref<MobTemplate>> arrMobTemplate;
    static inline mHashtable<int, Array<Ref<mBitmap>>> imgMobTem;
    // The image sets that the server has been asked for.
    static inline mHashtable<int, bool> imgMob;

    Mob(int mobIdd, int hp, int level, int maxhp, int x, int y, int minX, int minY, int maxX, int maxY,
        int idloadImagee);

    static Ref<MobTemplate> templateOf(int id);
    Ref<MobTemplate> getTemplate() const { return templateOf(templateId); }
    // A frame that the template lacks; asks the server for the set when there is none.
    static Ref<mBitmap> createImage(int id, int sub);
    static void cleanImg();

    void update();
    void paint(mGraphics& g) const;
    bool isDead() const { return status < MA_STANDWAIT; }
    // The caller sets injureBy.
    void setInjure();
    // The caller sets dame and dir.
    void setAttack(const Ref<Char>& target);
    void startDie();
    void ResetToDie();

    std::int16_t mobId = 0;
    int templateId = 0, idloadimage = 0;
    int hp = 0, maxHp = 1, level = 0;
    std::string mobName;
    // The middle of the picture, and the home that the monster paces around.
    int x = 0, y = 0, xFirst = 0, yFirst = 0;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    int w = 40, h = 60;
    int dir = 1;
    int status = MA_WALK;
    // Counters of the current status. In the death flight: the vertical speed, the drift and the bounce pause.
    int p1 = 0, p2 = 0, p3 = 0;
    int f = 1, frame = 0, timeStatus = 0;
    // Held until the attack has played out, even after the target leaves the map.
    Ref<Char> cFocus;
    Weak<Char> injureBy;
    int dame = 0, dameMp = 0;
    bool isBusyAttackSomeOne = true, injureThenDie = false;
    // Its details have been asked for.
    bool isGetInfo = false;
    int ybong = 0;
    int indexRequestImg = 0;
    std::int8_t idEffectAttack = 0;

private:
    void findMissingImages();
    void measure();
    void showPendingHit();
    void hurtTarget() const;
    void flyOff(int direction);
    void goHome();
    int attackerDir() const;
    void updateDeadFly();
    void updateWalk();
    void updateStandWait();
    void updateAttack();
    void strike();
    void returnFromAttack();
    void updateInjure();
    void endInjure();
};
