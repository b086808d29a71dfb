/*
 * Applies host input to a keyboard and paints its line over the frame. paint takes its text from
 * shown(), so masking is settled before anything is measured or drawn.
 */
#include "platform/KeyboardStrip.h"

#include <algorithm>
#include <iterator>

#include "platform/Clock.h"
#include "platform/Font.h"
#include "platform/Keyboard.h"
#include "platform/Text.h"

namespace KeyboardStrip {
namespace {

using Kind = InputEvent::Kind;

constexpr std::uint32_t kPaper = 0xFFFFF3DC, kInk = 0xFF3C1400, kEdge = 0xFFE84F00, kHint = 0xFF923200;
constexpr int kPoints = 8, kMargin = 10, kTextTop = 4;
constexpr int kBlinkMs = 500;
// More than fit the strip.
constexpr int kShownCharacters = 200;

}  // namespace

void edit(Keyboard& keyboard, const InputEvent& event) {
    if (event.kind == Kind::Text) return keyboard.insert(event.text);
    if (event.kind == Kind::Composition) return keyboard.compose(event.text);
    // Works for repeats as well, so holding the key goes on erasing. Releases do not get here,
    // since the host handles them first.
    if (event.key == HostKey::Backspace) return keyboard.erase();
    constexpr HostKey kClosers[] = {HostKey::Return, HostKey::KeypadEnter, HostKey::Escape};
    // Repeats are left out, so a key still held from before the opening does not close the
    // keyboard.
    if (event.kind == Kind::KeyDown && std::ranges::find(kClosers, event.key) != std::end(kClosers)) keyboard.close();
}

void paint(const Keyboard& keyboard) {
    const Font& font = Font::ofSize(kPoints);
    const std::string hint = "Enter";
    const Rect line{kArea.x + kMargin, kArea.y + kTextTop, kArea.w - 2 * kMargin, kArea.h};
    const Rect field{line.x, kArea.y, line.w - font.width(hint) - kMargin, kArea.h};
    Screen::fill(kArea, kPaper);
    Screen::fill({kArea.x, kArea.y + kArea.h - 2, kArea.w, 2}, kEdge);
    font.draw(hint, line, Font::Align::Right, kHint, kArea);

    // A long text slides left, so that its end stays in view.
    const std::string all = keyboard.shown();
    const std::string text = Text::slice(all, Text::length(all) - kShownCharacters);
    const int width = font.width(text);
    // The caret follows the text until three pixels before the field's end, which leaves just
    // enough room for the bar drawn one pixel further on.
    const int caret = field.x + std::min(width, field.w - 3);
    // In a field of 600 pixels, a text of 700 has its caret at 597 and its band starting at -103,
    // where the clip hides the front.
    font.draw(text, {caret - width, line.y, width, line.h}, Font::Align::Left, kInk, field);
    if (Clock::now() / kBlinkMs % 2 == 0) Screen::fill({caret + 1, line.y + 1, 2, font.height()}, kInk);
}

}  // namespace KeyboardStrip
