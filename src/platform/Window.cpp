/*
 * Opens the SDL window, turns SDL's events into InputEvent values and shows the composed surface.
 * The constructor prepares the video system, then the window, its renderer and a streaming texture
 * of the surface's size. After that, poll() drains the event queue into a callback, and present()
 * uploads the surface and lets the renderer scale it. The flag behind setTextInput() also decides
 * whether poll() treats the paste shortcuts as text.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/KeyboardStrip.h"
#include "platform/Screen.h"

namespace {

using Kind = InputEvent::Kind;

// Asked without loading OpenGL: where it is only emulated it costs far more than drawing in software.
bool hasGraphicsCard() {
    std::error_code missing;
    // A folder that is missing or unreadable yields an end iterator, so the answer is simply no.
    const std::filesystem::directory_iterator devices("/dev/dri", missing);
    return std::any_of(begin(devices), end(devices),
                       [](const auto& device) { return device.path().filename().string().starts_with("renderD"); });
}

void startVideo() {
    // The hints come before the initialisation, because SDL reads some of them just once. This one
    // leaves SIGINT and SIGTERM to the host.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!hasGraphicsCard()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    // Without a display SDL falls back to a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Somebody who names a driver in the environment gets it, even an invisible one, which allows
    // runs without a display.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("no display to open a window on");
    }
}

// Passes on what SDL made, or throws with SDL's reason if it is null.
template <class Resource>
Resource* require(Resource* made) {
    if (!made) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    return made;
}

HostKey hostKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_UP: return HostKey::Up;
        case SDLK_DOWN: return HostKey::Down;
        case SDLK_LEFT: return HostKey::Left;
        case SDLK_RIGHT: return HostKey::Right;
        case SDLK_F1: return HostKey::F1;
        case SDLK_F2: return HostKey::F2;
        case SDLK_F3: return HostKey::F3;
        case SDLK_KP_ENTER: return HostKey::KeypadEnter;
        // SDL's code for a character key is the character itself, so 'a' arrives as 97 and is
        // kept. Keys from SDLK_DELETE (127) upwards that are not listed above become None.
        default: return key.sym > 0 && key.sym < SDLK_DELETE ? static_cast<HostKey>(key.sym) : HostKey::None;
    }
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

// SDL allocates the clipboard text and the caller has to free it. A null is treated as empty text.
InputEvent pasted() {
    char* clipboard = SDL_GetClipboardText();
    InputEvent event{.kind = Kind::Text, .text = clipboard ? clipboard : ""};
    SDL_free(clipboard);
    return event;
}

InputEvent keyEvent(Kind kind, const SDL_Keysym& key) {
    return {.kind = kind, .key = hostKey(key), .shift = (key.mod & KMOD_SHIFT) != 0};
}

// The renderer has already mapped pointer positions onto the surface.
std::optional<InputEvent> translate(const SDL_Event& event, bool typing) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped on press and release alike, so no release arrives without
            // its press.
            if (event.button.button != SDL_BUTTON_LEFT) return {};
            return InputEvent{.kind = event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                              .x = event.button.x,
                              .y = event.button.y};
        case SDL_MOUSEMOTION: return InputEvent{.kind = Kind::PointerMove, .x = event.motion.x, .y = event.motion.y};
        case SDL_KEYDOWN:
            // While typing, the shortcut becomes text in place of a key press, though its release
            // is still reported as KeyUp. At other times it passes as an ordinary key.
            if (typing && isPaste(event.key.keysym)) return pasted();
            // SDL marks the presses that a held key generates, which keeps them apart from the
            // first one.
            return keyEvent(event.key.repeat ? Kind::KeyRepeat : Kind::KeyDown, event.key.keysym);
        case SDL_KEYUP: return keyEvent(Kind::KeyUp, event.key.keysym);
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_TEXTEDITING: return InputEvent{.kind = Kind::Composition, .text = event.edit.text};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return InputEvent{.kind = Kind::Pause};
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) return InputEvent{.kind = Kind::Resume};
            return {};
        default: return {};
    }
}

}  // namespace

Window::Window() {
    startVideo();
    window_ = require(SDL_CreateWindow("Kovalt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::kWidth,
                                       Screen::kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_SetWindowMinimumSize(window_, Screen::kWidth / 2, Screen::kHeight / 2);
    renderer_ = require(SDL_CreateRenderer(window_, -1, 0));
    // Scales the fixed surface to any window size with its proportions kept, and makes SDL report
    // pointer positions in surface coordinates.
    SDL_RenderSetLogicalSize(renderer_, Screen::kWidth, Screen::kHeight);
    // The same pixel format as Screen's opaque surface, so that present() can hand over the pixels
    // unconverted.
    frame_ = require(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, Screen::kWidth,
                                       Screen::kHeight));
    // SDL can turn text input on by itself when video starts; here it stays off until
    // setTextInput() asks for it.
    SDL_StopTextInput();
}

// Goes in reverse order of creation, because the texture belongs to the renderer and the renderer
// to the window.
Window::~Window() {
    SDL_DestroyTexture(frame_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::poll(const std::function<void(const InputEvent&)>& deliver) const {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Returns at once, so events queued behind the quit request are not delivered by this
        // call.
        if (event.type == SDL_QUIT) return false;
        if (const auto input = translate(event, textInput_)) deliver(*input);
    }
    return true;
}

void Window::present() {
    const SDL_Surface* surface = Screen::surface().native();
    SDL_UpdateTexture(frame_, nullptr, surface->pixels, surface->pitch);
    // Also blanks the margins beside the scaled picture, which the copy below does not cover.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void Window::setTextInput(bool wanted) {
    // Stores the new state and compares the old one, so repeating a request does not restart the
    // input method.
    if (std::exchange(textInput_, wanted) == wanted) return;
    if (!wanted) return SDL_StopTextInput();

    // Tells the input method where to show its candidates.
    const Rect& strip = KeyboardStrip::kArea;
    SDL_Rect place{0, 0, strip.w, strip.h};
    // The strip lies in surface coordinates while SDL expects window coordinates, so its corner is
    // converted for the current scale and margins.
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(strip.x), static_cast<float>(strip.y), &place.x, &place.y);
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}
