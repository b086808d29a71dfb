#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Array.h"
#include "core/Ref.h"
#include "core/mVector.h"
#include "world/character/MovePoint.h"

class Arrow;
class ChatPopup;
class EffectCharPaint;
class Item;
class ItemMap;
class Mob;
class Npc;
class QuickSlot;
class Skill;
class SkillInfoPaint;
class SkillPaint;
class mGraphics;

// A character on the map: the player's own, or another that follows what the servers report.
class Char : public virtual Object {
public:
    // Values of statusMe.
    static constexpr std::int8_t A_STAND = 1, A_RUN = 2, A_JUMP = 3, A_FALL = 4, A_DEADFLY = 5, A_NOTHING = 6,
                                 A_ATTK = 7, A_INJURE = 8, A_AUTOJUMP = 9, A_WATERRUN = 10, A_WATERDOWN = 11,
                                 SKILL_STAND = 12, SKILL_FALL = 13, A_DEAD = 14, A_HIDE = 15;
    // Values of typePk, which is -1 without a flag.
    static constexpr std::int8_t PK_NORMAL = 0, PK_NHOM = 1, PK_BANG = 2, PK_DOSAT = 3, PK_PHE1 = 4, PK_PHE2 = 5;
    // Arguments of clearFocus. Between equally near targets the lower one wins.
    static constexpr int kFocusMob = 0, kFocusNpc = 1, kFocusChar = 2, kFocusItem = 3;
    // The body is drawn this far below (cx, cy), so that the feet sink into the tiles.
    static constexpr int kFeetSink = 8;
    static constexpr int kQuickSlotCount = 5, kTradeSlotCount = 8;

    // By frame, then row (head, legs, body, extra part): the image index within the part, dx and dy.
    using FrameTable = std::array<std::array<std::array<int, 3>, 4>, 30>;
    static const FrameTable CharInfo;

    static inline Ref<Char> myCharr;
    static inline Ref<Char> toCharChat, toCharChatSelected;
    // Freezes and hides every character.
    static inline bool ischangingMap = false;

    // Made on first use.
    static Ref<Char> myChar();
    // The own character as myChar makes it, in the same object: a lost connection keeps the object, and nothing
    // that it carried may reach the next login, whichever character that is.
    void startAfresh();

    bool isDead() const { return statusMe == A_DEAD || statusMe == A_DEADFLY; }
    int getSpeed() const { return 5; }
    // The reach of the skill in the own character's first quick slot.
    int getdxSkill() const;
    // Shows the hurt pose; the numbers change nothing.
    void doInjure(int HPShow = 0, int MPShow = 0, bool isBoss = false, int idBoss = 0);

    // Movement.
    virtual void update();
    // Places the character at once. Use it for every jump in position, so that a fall under way is forgotten.
    void moveMainChar(int toX, int toY);
    // Queues a reported position of another character.
    void moveTo(int toX, int toY);
    void changeStatusStand() { statusMe = A_STAND; }
    // The map behind the exit that the character stands in, or -1.
    int isInWaypoint() const;
    void updateShadown();
    void updateCharStand();
    void updateCharRun();
    void updateCharJump();
    void updateCharFall();
    void updateCharDeadFly();
    void updateCharWaterRun();
    void updateCharWaterDown();
    void updateCharInBridge() const;
    void setCharFallFromJump();

    // Drawing.
    virtual void paint(mGraphics& g);
    // Whether the feet are in view.
    bool isPaint() const;
    void paintCharName_HP_MP_Overhead(mGraphics& g) const;
    void paintShadow(mGraphics& g) const;
    void paintCharWithoutSkill(mGraphics& g) const;
    void paintCharWithoutSkill(mGraphics& g, int x, int y) const;
    // A standing preview, always of GameScr::currentCharViewInfo.
    static void paintChar(mGraphics& g, int x, int y);

    // Skill animation. An empty `animation` starts nothing.
    void setSkillPaint(const Ref<SkillPaint>& animation, int stance);
    // The steps of the running animation, or null.
    const Array<SkillInfoPaint>* skillInfoPaint() const;
    void updateSkillPaint();
    void paintCharWithSkill(mGraphics& g);
    void paintCharWithSkill(mGraphics& g, int index, int xchar, int ychar);
    void callEff(int effId);

    // Targeting.
    void searchFocus();
    // Keeps only the focus of that kind; any other value changes nothing.
    void clearFocus(int kind);
    void clearAllFocus();

    // The feet in map pixels, and speeds in pixels a tick.
    int cx = 96, cy = 24, cvx = 0, cvy = 0;
    int cdir = 1;
    int statusMe = A_STAND;
    int cf = 0;
    // Counters of the current status. While knocked out, (cp2, cp3) is where the body comes down.
    int cp1 = 0, cp2 = 0, cp3 = 0;
    // The top of the jump that the current fall began at, or 0. Floors above it do not catch the character.
    int cyStartFall = 0;
    bool canJumpHigh = true;
    std::uint8_t isInjure = 0;
    int xSd = 0, cybong = 0;
    bool isStartSoundRun = false;
    int sleepaddEffBui = 0;
    int cBonusSpeed = 0;
    int cw = 22, ch = 50, chw = 11, chh = 16;

    bool me = false, cmtoChar = false;
    Array<Ref<QuickSlot>> mQuickslot;
    // What was last reported to the room server.
    int cxSend = 0, cySend = 0, cdirSend = 0, cactFirst = 0;
    std::int64_t timeLastchangeMap = 0, timedelay = 5000, timeRequesChangeMap = 0;

    Ref<MovePoint> currentMovePoint;
    mVector<Ref<MovePoint>> vMovePoints;
    int cxMoveLast = 0, cyMoveLast = 0;
    std::int64_t lastUpdateTime = 0;

    int charID = 0;
    std::string cName = "kovalt";
    int cgender = 0, cClass = 0, clevel = 0;
    int cHP = 0, cMaxHP = 100, cMP = 0, cMaxMP = 100, cdame = 0;
    std::int64_t cEXP = 0, cMaxEXP = 100;
    int totalTN = 0;
    Array<int> diemTN, subTn;
    std::int64_t xu = 0, luong = 0;
    std::int8_t typePk = -1;
    std::int8_t cTypePk = 0;
    std::int16_t head = 0, body = 0, leg = 0, wp = 0;

    // Empty until a server has sent them; single slots may be empty too.
    Array<Ref<Item>> arrItemBag, arrItemBody;
    // The server has sent the bag; it may have no places at all.
    bool hasBag = false;
    Array<Ref<Item>> ItemMyTrade = Array<Ref<Item>>(kTradeSlotCount);
    Array<Ref<Item>> ItemParnerTrade = Array<Ref<Item>>(kTradeSlotCount);
    // Held, because a trade must still be cancelled by id after the partner has left the map.
    Ref<Char> partnerTrade;

    Weak<Mob> mobFocus;
    Weak<Npc> npcFocus;
    Weak<Char> charFocus;
    Weak<ItemMap> itemFocus;
    Ref<ChatPopup> chatPopup;

    // One of the three effects that a skill step can play around the body.
    struct EffectLayer {
        Ref<EffectCharPaint> effect;
        int frame = 0, dx = 0, dy = 0;
    };
    Ref<SkillPaint> skillPaint;
    int indexSkill = 0, sType = 0;
    std::array<EffectLayer, 3> effectLayers;
    Ref<Arrow> arr;
    Ref<EffectCharPaint> eff;
    int indexEff = -1;
    mVector<Ref<Skill>> vSkill;
    Ref<Skill> myskill;

    std::int16_t idParty = -1;
    bool isLeader = false;
    mVector<Ref<Char>> vFriend;
    std::int16_t idFriend = -1, CharidDB = 0;
    bool isOnline = false;

private:
    static constexpr int kMaxFallSpeed = 20;
    // Ground this near below the feet catches a fall.
    static constexpr int kLandingReach = 3;

    void becomeOwn();
    void updateTick();
    void updateDeadBody();
    void aimCamera() const;
    void updateOwn();
    void keepInsideMap();
    void watchExits();
    void walkToTarget();
    void updateOther();
    void approachMovePoint();
    void takeNextMovePoint();
    void breathe();
    void settleAtLastReport();
    void updateStatus();

    int exitUnderOwnFeet() const;
    bool mayAskForMapChange();
    void takeExit(bool askGameServer);
    void report() const;
    void stop(int status);
    void advanceStride();
    void finishOwnRunStep();
    void steerToMovePoint();
    std::optional<int> stopAtWall(int height) const;
    void meetWallInAir();
    bool hitCeiling() const;
    bool land();
    void enterWater();
    void drown();

    class FocusSearch;
    void dropStaleFocus();
    void dropNpcFocus();

    void paintFlag(mGraphics& g) const;
    void paintOneShotEffect(mGraphics& g);
    void dropSkillAnimation();
    void startSkillStep(const SkillInfoPaint& step, int x, int y);
    void paintEffectLayers(mGraphics& g, const SkillInfoPaint& step, int x, int y);
};
