#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Array.h"
#include "core/Ref.h"
#include "core/mVector.h"

class mGraphics;

// An emoticon found in a row: its index, and the byte at which its code starts.
struct EmoText {
    int loai = 0;
    int vitri = 0;
};

// One laid-out row.
struct EmoLineText {
    int loai = 0;
    // Texts, and a marker in the place of each emoticon.
    Array<std::string> listtext;
    Array<EmoText> listEmo;
    // Where each piece starts.
    Array<int> wlist;
};

// A chat line, wrapped and searched for emoticons once, when it arrives.
class NodeChat {
public:
    static constexpr int HSTRING = 12;
    // The kinds of a line and of a row.
    static constexpr int t_TEXT = 0, t_EMO = 1, t_TEXTEMO = 2;
    static constexpr const char* mtextConvertEmo = "zpzp";
    static const std::array<std::string_view, 64> maEmo;
    // The wrap width of private lines.
    static inline int wnode = 230;
    // As many of the typeface's widest letters as a line shows across the screen; a server's longer name is cut.
    static constexpr int kMaxName = 30;

    // An own line is prefixed with the own name, any other with `name`.
    NodeChat(const std::string& said, bool own, const std::string& name, int wrapWidth = wnode);

    void paint(mGraphics& g, int x, int y, bool highlighted, bool isWorld) const;

    // For lists that hold the newest line first; they are painted oldest first, from `y` down.
    static int listHeight(const mVector<Ref<NodeChat>>& lines);
    static void paintList(mGraphics& g, const mVector<Ref<NodeChat>>& lines, int x, int y, bool isWorld);

    int type = t_TEXT;
    Array<std::string> text;
    // As said, without the prefix.
    std::string textdai;
    int hnode = 0;
    bool isMe = false;
    Array<EmoLineText> listEmoLine;
};
