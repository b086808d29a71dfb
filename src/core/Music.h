#pragma once

// Tunes (ids below 50, looped) and sound effects (ids from 50).
class Music {
public:
    static constexpr int MAX_VOLUME = 10, nMusic = 5, nSound = 6;
    static constexpr int BATTLE = 0, WIND = 1, MLogin = 0, MGameScr = 1;
    static constexpr int ATTACK_0 = 50, ATTACK_1 = 51, ATTACK_2 = 52, RUN = 53, LENLV = 54, SKILL2 = 55;

    static inline int currentMusic = 0;
    static inline int currentSound = ATTACK_0;
    static inline bool isplayMusic = true;
    static inline bool isplaySound = true;
    static inline bool isPlayingMusic = false;

    static Music& gI();
    static void init();
    static void play(int id, float volume);
    static void pauseMusic();
    static void resumeMusic();
    // Effects are short and end by themselves.
    static void stopSound(int /*id*/) {}
    // The finer controls of a mixer that the game never had.
    static void play(int /*id*/, float /*volume*/, bool /*isLoop*/) {}
    static void pauseMusic(int /*id*/, int /*index*/) {}
    static void resumeMusic(int /*id*/, int /*index*/) {}
    static void resumeAll() {}
    static void releaseAll() {}
    static void stopAll() {}
    static void setVolume(int /*id*/, int /*index*/, float /*soundVolume*/) {}
    static void playContinue(int /*id*/) {}
};
