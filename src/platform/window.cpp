/*
 * Opens the SDL window and renderer, and turns SDL events into calls on the game's input. `open`
 * builds the video system, window and renderer in that order and hands back a window only when all
 * three stand. From then on `pump` drains the event queue through `handle`, and `present` shows
 * what was drawn. Fingers and the left mouse button both end up as touches, so `fingers_` and
 * `mouseHeld_` carry what is held down from one event to the next.
 */
#include "platform/window.h"

#include <algorithm>

#include "platform/key_map.h"
#include "runtime/world.h"

namespace platform {
namespace {

constexpr int kLogicalWidth = static_cast<int>(runtime::kScreenWidth);
constexpr int kLogicalHeight = static_cast<int>(runtime::kScreenHeight);
// Height kept free for the window's own title bar, which the usable display area does not
// subtract.
constexpr int kTitleBarAllowance = 48;

// SDL has already mapped finger positions through the letterbox: 0..1 spans the logical
// screen, not the window.
runtime::Vec2 fingerPosition(const SDL_TouchFingerEvent& e) {
    return {e.x * runtime::kScreenWidth, e.y * runtime::kScreenHeight};
}

}  // namespace

SDL_Point defaultWindowSize(const SDL_Rect& usable) {
    // The tighter side decides, and the window never opens above full size. A usable area of 1920
    // x 1173 gives (1173 - 48) / 1500 = 0.75, so a window of 630 x 1125.
    double scale =
        std::min({1.0, static_cast<double>(usable.h - kTitleBarAllowance) / kLogicalHeight,
                  static_cast<double>(usable.w) / kLogicalWidth});
    // An empty area gives -48 / 1500, below zero, and so falls back to half size, 420 x 750.
    // Written as a negation, the test would catch a NaN too.
    if (!(scale > 0.1)) scale = 0.5;
    return {static_cast<int>(kLogicalWidth * scale), static_cast<int>(kLogicalHeight * scale)};
}

std::unique_ptr<Window> Window::open(std::string& error) {
    std::unique_ptr<Window> w(new Window());
    // Without it SDL shows a software-drawn screen through OpenGL, which on a machine with no
    // GPU is a second software renderer: a third of a second to start and 90 MB more.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // Kept in the object before any early return, so that the destructor, which runs on each
    // failure below, undoes just the steps that succeeded.
    w->videoReady_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!w->videoReady_) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    SDL_Point size = defaultWindowSize(usable);
    w->window_ = SDL_CreateWindow("Badminton", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->renderer_ =
        SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A machine without an accelerated renderer still gets a picture, though this one does not ask
    // for vsync.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    // This also makes SDL report mouse positions in logical units, which is why `handle` passes
    // them on unscaled.
    SDL_RenderSetLogicalSize(w->renderer_, kLogicalWidth, kLogicalHeight);
    return w;
}

Window::~Window() {
    // In reverse order of creation: the renderer draws into the window, and both need the video
    // system.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::pump(runtime::Input& input) {
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A request to quit does not stop the loop, so the events queued behind it are still
        // handled.
        if (!handle(event, input)) running = false;
    }
    return running;
}

void Window::present() {
    SDL_RenderPresent(renderer_);
}

bool Window::handle(const SDL_Event& event, runtime::Input& input) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN ||
                event.window.event == SDL_WINDOWEVENT_RESTORED) {
                screenLost_ = true;
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The releases may go to another window once focus is gone, so everything held is
                // dropped here rather than left stuck down.
                input.reset();
                fingers_.clear();
                mouseHeld_ = false;
            }
            // While the button is held the drag goes on outside the window, so only a free pointer
            // ends its hover.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !mouseHeld_) {
                input.mouseHover(false, {});
            }
            break;
        case SDL_FINGERDOWN:
            if (auto slot = fingers_.press(event.tfinger.fingerId)) {
                input.touchDown(*slot, fingerPosition(event.tfinger));
            }
            break;
        case SDL_FINGERMOTION:
            if (auto slot = fingers_.find(event.tfinger.fingerId)) {
                input.touchMove(*slot, fingerPosition(event.tfinger));
            }
            break;
        case SDL_FINGERUP:
            if (auto slot = fingers_.release(event.tfinger.fingerId)) input.touchUp(*slot);
            break;
        // Touches also arrive as mouse events marked SDL_TOUCH_MOUSEID; the finger events
        // already carry them.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                mouseHeld_ = true;
                input.touchDown(
                    0, {static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press seen here; one that follows a loss of focus
            // finds `mouseHeld_` already cleared and is ignored.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                mouseHeld_) {
                mouseHeld_ = false;
                input.touchUp(0);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) mouseMotion(event.motion, input);
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats, and only its first press counts. A key that maps to 0 is
            // passed over.
            if (event.key.repeat == 0) {
                if (int key = gameKey(event.key.keysym.sym)) input.keyDown(key);
            }
            break;
        case SDL_KEYUP:
            if (int key = gameKey(event.key.keysym.sym)) input.keyUp(key);
            break;
        default:
            break;
    }
    return true;
}

void Window::mouseMotion(const SDL_MouseMotionEvent& e, runtime::Input& input) {
    runtime::Vec2 at{static_cast<double>(e.x), static_cast<double>(e.y)};
    // With the button down a move drags touch 0, the one the press began; otherwise it is a hover.
    if (mouseHeld_) {
        input.touchMove(0, at);
    } else {
        input.mouseHover(true, at);
    }
}

}  // namespace platform
