#pragma once

#include <functional>

#include "platform/Input.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

// Shows the screen surface, scaled with bars, and reports input in the surface's pixels.
class Window {
public:
    // Throws when there is no display.
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // False once the player has closed the window.
    bool poll(const std::function<void(const InputEvent&)>& deliver) const;
    void present();
    // The input method is on only while a text is wanted, or it would swallow the game's keys.
    void setTextInput(bool wanted);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    bool textInput_ = false;
};
