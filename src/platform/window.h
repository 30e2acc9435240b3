#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/touch_slots.h"
#include "runtime/input.h"

namespace platform {

// The game's resizable window. It shows the logical 840 x 1500 screen letterboxed, presents
// in step with the display, and turns fingers, the mouse and the keyboard into game input.
class Window {
  public:
    // Null, with the reason in `error`, when no window can be opened.
    static std::unique_ptr<Window> open(std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }

    // Queues everything that happened since the last call. False once the user closes it.
    bool pump(runtime::Input& input);
    // One event; false when it asks to quit.
    bool handle(const SDL_Event& event, runtime::Input& input);
    void present();
    // Whether the window's pixels may have been lost since last asked (resized, shown
    // again), so the next frame must be drawn whole.
    bool takeScreenLost() { return std::exchange(screenLost_, false); }

  private:
    Window() = default;
    void mouseMotion(const SDL_MouseMotionEvent& e, runtime::Input& input);

    bool videoReady_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    TouchSlots fingers_;
    bool mouseHeld_ = false;
    bool screenLost_ = true;
};

// The window size that shows the whole logical screen within the usable display area.
SDL_Point defaultWindowSize(const SDL_Rect& usable);

}  // namespace platform
