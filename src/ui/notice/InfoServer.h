#pragma once

#include <string>

#include "core/Ref.h"

class NodeChat;
class mGraphics;

// A banner that slides in, holds and leaves. It waits its turn in GameScr::listInfoServer and removes itself from it.
class InfoServer : public virtual Object {
public:
    static constexpr int CHATSERVER = 0, CHATRAO = 1;

    explicit InfoServer(std::string notice);
    InfoServer(std::string notice, int top);
    explicit InfoServer(const Ref<NodeChat>& record);

    // Drops the banner when too many wait: each takes seconds to pass, and a server can send them faster.
    static void enqueue(const Ref<InfoServer>& banner);

    void update();
    void paint(mGraphics& g) const;

    std::string text;
    // Drawn in place of the text.
    Ref<NodeChat> node;
    int type = CHATSERVER;
    int x = 0;
    int wString = 0;
    // Below the own portrait board and the target panel, whose numbers a strip higher up would hide.
    int hpaint = 62;
    bool isStop = false;
    // Its strip was given a place of its own.
    bool isThongBaoDuoi = false;
    // Counts the hold down, and then on below zero as the speed of leaving.
    int tgdung = 50;

private:
    void startRightOf(const std::string& shown);
};
