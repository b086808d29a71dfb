#pragma once

#include <vector>

// The size that the game is drawn at. The host fits that to the window, so the scaling here stays switched off.
class ScaleGUI {
public:
    static inline float WIDTH = 0, HEIGHT = 0;
    static inline bool scaleScreen = false;
    // The uniform scaling in force between BeginGUI and EndGUI.
    static inline float scale = 1;

    static void initScaleGUI();
    static void BeginGUI();
    static void EndGUI();
    static float scaleX(float x);
    static float scaleY(float y);

private:
    static inline std::vector<float> stack;
};
