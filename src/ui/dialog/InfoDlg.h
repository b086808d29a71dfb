#pragma once

#include <optional>
#include <string>

class mGraphics;

// The wait box at the top of the canvas. It is not modal, but while it is locked the game screen ignores keys.
class InfoDlg {
public:
    static inline bool isShow = false;
    static inline bool isLock = false;
    static inline std::string title;
    static inline std::optional<std::string> subtitke;
    // Ticks until it hides itself; 0 for never.
    static inline int delay = 0;

    // Does nothing without a title.
    static void show(const std::optional<std::string>& newTitle, const std::optional<std::string>& subtitle, int ticks);
    static void showWait();
    static void showWait(const std::string& str);
    static void hide();

    static void update();
    static void paint(mGraphics& g);
};
