/*
 * Turns one chat message into wrapped rows of text and pictures, and paints single messages and
 * whole lists. The constructor does the layout once: it cuts and wraps the text, then layOutRow
 * finds the emoticon codes in each row and records the pieces with their x offsets, which paint
 * only reads. Codes are sought after wrapping, so one that is broken across two rows stays text.
 */
#include "windows/chat/NodeChat.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "core/Util.h"
#include "graphics/Image.h"
#include "graphics/loadImageInterface.h"
#include "graphics/mFont.h"
#include "graphics/mGraphics.h"
#include "platform/Text.h"
#include "world/character/Char.h"

// The index of a code is also the index of its picture in imgEmo, so the order must match the
// pictures. All 64 places need a code: findAllEmoInText would find an empty one at the same
// position without end.
const std::array<std::string_view, 64> NodeChat::maEmo = {
    "z($)z",      "z:Oz",   "(highfive)", "z8-)",   "z:Sz",      "(wait)",  "(ovlin)", "z(nod)",
    "(facepalm)", "z:^)",   "(muscle)",   "z:)z",   "z|-)",      "(rofl)",  "(lala)",  "z(ske)",
    "z:$z",       "z(n)z",  "z>o)",       "z;(z",   "(bandit)",  "z(y)z",   "z(ci)",   "z:?z",
    "(giggle)",   "z(a)z",  "(makeup)",   "z>2)",   "(swear)",   "(wave)",  "zz(v)z",  "z(bow)",
    "z(*)z",      "(emo)",  "z:]z",       "z:@z",   "(doh)",     "zz(6)",   "z:&z",    "(happy)",
    "z;)z",       "|-(",    "z(t)z",      "(whew)", "(rock)",    "z:|z",    "(yawn)",  ":P",
    "(hande)",    "(tmi)z", "(fingers)",  "z:Dz",   "(smirk)",   "(punch)", "z:(z",    "z:*z",
    "(wasntme)",  "8-|z",   "z::|",       "z:xz",   "(waiting)", "(clap)",  "z(mm)",   "(headbang)"};

namespace {

constexpr int kLineGap = 6;
// Beyond anything typed. Hundreds of lines are kept, so a server must not be able to make each one huge.
constexpr int kMaxCharacters = 1000;
// A row of the narrowest list holds four of the typeface's widest letters, so a record of a whole name and text
// needs no more rows than this; only line feeds could ask for more.
constexpr int kMaxRows = (NodeChat::kMaxName + 2 + kMaxCharacters) / 4;

// Occurrences of one code do not overlap.
Array<EmoText> findAllEmoInText(const std::string& row) {
    Array<EmoText> found;
    // Results are grouped by code, not by place: "hi :P (wait)" gives index 5 at position 6, then
    // index 47 at position 3. layOutRow has them sorted before use.
    for (int index = 0; index < static_cast<int>(NodeChat::maEmo.size()); ++index) {
        const std::string_view code = NodeChat::maEmo.at(index);
        for (auto at = row.find(code); at != std::string::npos; at = row.find(code, at + code.size())) {
            found.push_back({index, static_cast<int>(at)});
        }
    }
    return found;
}

// Orders them by position.
Array<EmoText> XepThuTuEmo(Array<EmoText> emoticons) {
    std::sort(emoticons.begin(), emoticons.end(), [](const EmoText& a, const EmoText& b) { return a.vitri < b.vitri; });
    return emoticons;
}

// The row's texts, with the marker in the place of each emoticon.
Array<std::string> slitFontWithEmo(std::string row, const Array<EmoText>& emoticons) {
    const std::string marker = NodeChat::mtextConvertEmo, spacedMarker = marker + " ";
    for (const EmoText& emoticon : emoticons) {
        // Only the kinds of the emoticons are used here, not their positions, which no longer hold
        // once a code is replaced.
        row = Util::replace(row, std::string(NodeChat::maEmo.at(emoticon.loai)), spacedMarker);
    }
    const Array<std::string> texts = mFont::split(row, marker);
    Array<std::string> pieces;
    for (int i = 0; i < texts.size(); ++i) {
        if (i > 0 || !texts[i].empty()) pieces.push_back(texts[i]);
        if (i < emoticons.size()) pieces.push_back(marker);
    }
    return pieces;
}

EmoLineText layOutRow(const std::string& text) {
    EmoLineText row;
    row.listEmo = XepThuTuEmo(findAllEmoInText(text));
    std::size_t codeLength = 0;
    for (const EmoText& emoticon : row.listEmo) codeLength += NodeChat::maEmo.at(emoticon.loai).size();

    // "(wait):P" has 6 + 2 code characters out of 8, so it is all emoticons; with a space between
    // them, 8 out of 9 make a mixed row.
    if (row.listEmo.empty()) {
        row.loai = NodeChat::t_TEXT;
        row.listtext.push_back(text);
    } else if (codeLength < text.size()) {
        row.loai = NodeChat::t_TEXTEMO;
        row.listtext = slitFontWithEmo(text, row.listEmo);
    } else {
        row.loai = NodeChat::t_EMO;
        row.listtext.push_back("");
    }
    int x = 0;
    for (const std::string& piece : row.listtext) {
        row.wlist.push_back(x);
        // A marker's own width is the room its picture gets. This is also the font used for
        // wrapping, so the offsets fit only while the fonts in paint have the same widths.
        x += mFont::tahoma_7_yellow->getWidth(piece);
    }
    return row;
}

void paintRow(mGraphics& g, const EmoLineText& row, const mFont& font, int x, int y) {
    const auto& pictures = loadImageInterface::imgEmo;
    if (row.loai == NodeChat::t_EMO) {
        for (int i = 0; i < row.listEmo.size(); ++i) {
            g.drawImage(pictures[row.listEmo[i].loai], x + i * Image::getWidth(pictures[0]), y);
        }
        return;
    }
    // Pairs the nth marker with the nth emoticon, which works because listEmo is sorted by
    // position.
    int next = 0;
    for (int i = 0; i < row.listtext.size(); ++i) {
        if (row.loai == NodeChat::t_TEXT || row.listtext[i] != NodeChat::mtextConvertEmo) {
            font.drawString(g, row.listtext[i], x + row.wlist[i], y, mFont::LEFT);
        } else if (const EmoText* emoticon = row.listEmo.find(next++)) {
            g.drawImage(pictures[emoticon->loai], x + row.wlist[i], y);
        }
    }
}

}  // namespace

NodeChat::NodeChat(const std::string& said, bool own, const std::string& name, int wrapWidth)
    : textdai(Text::slice(said, 0, kMaxCharacters)), isMe(own) {
    const std::string speaker = Text::slice(own ? Char::myChar()->cName : name, 0, kMaxName);
    text = mFont::tahoma_7_yellow->splitFontArray(speaker + ": " + textdai, wrapWidth);
    if (text.size() > kMaxRows) text = std::vector(text.begin(), text.begin() + kMaxRows);
    // Counted after the cut to kMaxRows, since listHeight and paintList need the height of the
    // rows really kept.
    hnode = text.size() * HSTRING + 3;
    for (const std::string& row : text) {
        EmoLineText laidOut = layOutRow(row);
        // The prefix is text, so no line is all emoticons.
        if (laidOut.loai != t_TEXT) type = t_TEXTEMO;
        listEmoLine.push_back(std::move(laidOut));
    }
}

void NodeChat::paint(mGraphics& g, int x, int y, bool highlighted, bool isWorld) const {
    const Ref<mFont>& font = !highlighted ? mFont::tahoma_7 : isWorld ? mFont::tahoma_7_white : mFont::tahoma_7_blue;
    for (int r = 0; r < listEmoLine.size(); ++r) paintRow(g, listEmoLine[r], *font, x, y + 1 + r * HSTRING);
}

int NodeChat::listHeight(const mVector<Ref<NodeChat>>& lines) {
    int height = 0;
    // Has to add up the same steps as paintList: heights of 15 and 27 give 15 + 6 + 27 + 6 = 54.
    for (const auto& line : lines) height += line->hnode + kLineGap;
    return height;
}

void NodeChat::paintList(mGraphics& g, const mVector<Ref<NodeChat>>& lines, int x, int y, bool isWorld) {
    // The lists keep the newest line at index 0, so going backwards puts it at the bottom.
    for (int i = lines.size() - 1; i >= 0; --i) {
        const Ref<NodeChat> line = lines.elementAt(i);
        const int top = y + g.getTranslateY();
        // A line wholly off the screen is skipped but still moves y on. At top -20, one 15 high is
        // skipped and one 27 high is painted.
        if (top + line->hnode > 0 && top < GameCanvas::h) line->paint(g, x, y, isWorld || line->isMe, isWorld);
        y += line->hnode + kLineGap;
    }
}
