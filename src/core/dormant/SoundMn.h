/*
 * Offers the calls of a sound manager without any effect: the action methods have empty bodies and
 * the two queries answer false. A caller can therefore go through gI at any time, in any order and
 * without loading anything first.
 */
#pragma once

#include <vector>

// The effect numbers of a sound manager that plays nothing; the game's sounds go through Music.
class SoundMn {
public:
    static constexpr int MAX_VOLUME = 10;
    // These numbers and those of the next group both start at 0, so a number alone does not
    // identify an effect: 0 is AIR_SHIP as well as GET_ITEM.
    static constexpr int AIR_SHIP = 0, RAIN = 1, TAITAONANGLUONG = 2;
    // The numbering has gaps at 14 to 16, 19 and 21, so it cannot be walked as a dense range.
    static constexpr int GET_ITEM = 0, MOVE = 1, LOW_PUNCH = 2, LOW_KICK = 3, FLY = 4, JUMP = 5, PANEL_OPEN = 6,
                         BUTTON_CLOSE = 7, BUTTON_CLICK = 8, MEDIUM_PUNCH = 9, MEDIUM_KICK = 10, PANEL_CLICK = 11,
                         EAT_PEAN = 12, OPEN_DIALOG = 13, EXPLODE_1 = 17, EXPLODE_2 = 18, HP_UP = 20, HOISINH = 22;

    static inline bool isSound = true;
    // Shared by the whole program and open to any writer; nothing here holds it to MAX_VOLUME.
    static inline int volume = 0;
    static inline std::vector<int> soundID;

    // The instance is made on the first call and lives until the program ends.
    static SoundMn& gI() {
        static SoundMn instance;
        return instance;
    }
    void update() {}
    // Each would play one of the effects above.
    void init() {}
    void loadSound() {}
    void HP_MPup() {}
    void charPunch() {}
    void rain() {}
    void getItem() {}
    void closeSound() {}
    void openSound() {}
    void explode_1() {}
    void explode_2() {}
    void charRun() {}
    void charFall() {}
    void charJump() {}
    void panelOpen() {}
    void buttonClose() {}
    void buttonClick() {}
    void stopMove() {}
    void charFly() {}
    void stopFly() {}
    void openMenu() {}
    void panelClick() {}
    void eatPeans() {}
    void openDialog() {}
    void hoisinh() {}
    void taitao() {}
    void taitaoPause() {}
    void airShip() {}
    void pauseAirShip() {}
    void resumeAirShip() {}
    void stopAll() {}
    static bool isPlayRain() { return false; }
    static bool isPlayAirShip() { return false; }
};
