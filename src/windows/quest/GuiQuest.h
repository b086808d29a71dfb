#pragma once

#include <string>

#include "windows/chat/FatherChat.h"
#include "windows/quest/QuestReminders.h"

class Quest;
class mBitmap;

class GuiQuest : public FatherChat, public QuestReminders {
public:
    static constexpr int kNoEntry = -1, kOffered = 0, kReceived = 1;

    // The layout follows from the canvas, whatever the position given.
    GuiQuest(int x, int y);

    void SetPosClose(const Ref<Command>& cmd) const;
    // The icon bar calls these two, not those of a chat page.
    void update() {}
    void updateKey();
    void paint(mGraphics& g);

    int selectTab = 0;
    int indexselectNV = kOffered;

private:
    void paintSideTab(mGraphics& g, int index, const Ref<mBitmap>& picture, bool captioned) const;
    void paintEntry(mGraphics& g, int entry, const std::string& heading, bool mayBlink,
                    const mVector<Ref<Quest>>& quests) const;
    void paintDetails(mGraphics& g, const mVector<Ref<Quest>>& quests) const;

    Ref<Scroll> info;
};
