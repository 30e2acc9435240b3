/*
 * Feeds hand-made SDL events to a window and checks the touches and keys that come out, then
 * checks the key codes and the default window size without opening one. The helpers `finger`,
 * `mouseButton`, `mouseMove` and `key` only queue an event. `frame` pumps the queue into `input_`
 * and begins its frame, so a test must queue, call `frame`, and then read.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/key_map.h"

namespace {

// A real window on SDL's dummy video driver, 1000 x 1000: the 840 x 1500 screen shows
// 560 x 1000 in the middle, with 220-pixel bars either side.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads this variable when its video starts, so it has to be set before the window is
        // opened.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window_ = platform::Window::open(error);
        ASSERT_TRUE(window_) << error;
        SDL_SetWindowSize(window_->window(), 1000, 1000);
        // The resize is pumped through before a test begins, so that positions are worked out for
        // the 1000 x 1000 window.
        SDL_PumpEvents();
        window_->pump(input_);
        input_.beginFrame();
    }

    // SDL gives finger positions as fractions of the window, so 0.5 here is pixel 500.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = SDL_GetWindowID(window_->window());
        SDL_PushEvent(&e);
    }
    // `which` names the mouse; SDL_TOUCH_MOUSEID marks the mouse events that SDL makes up from
    // touches.
    void mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.windowID = SDL_GetWindowID(window_->window());
        SDL_PushEvent(&e);
    }
    void mouseMove(int x, int y, Uint32 buttons) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = buttons;
        e.motion.windowID = SDL_GetWindowID(window_->window());
        SDL_PushEvent(&e);
    }
    void key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        e.key.windowID = SDL_GetWindowID(window_->window());
        SDL_PushEvent(&e);
    }
    // Pumping comes first, so that `beginFrame` can show the new events as this frame's presses
    // and releases. Returns what `pump` says, which is false once a quit has come.
    bool frame() {
        bool running = window_->pump(input_);
        input_.beginFrame();
        return running;
    }

    std::unique_ptr<platform::Window> window_;
    runtime::Input input_;
};

TEST_F(WindowTest, FingersLandInLogicalPixelsThroughTheLetterbox) {
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    frame();
    ASSERT_TRUE(input_.touch(0).pressed);
    // The picture is shown at 1000 / 1500, or two thirds, so x is (500 - 220) * 1.5 = 420 and y is
    // 500 * 1.5 = 750.
    EXPECT_NEAR(input_.touch(0).position.x, 420, 1);
    EXPECT_NEAR(input_.touch(0).position.y, 750, 1);

    // The left edge of the picture, 220 pixels into the window.
    finger(SDL_FINGERMOTION, 7, 0.22f, 0.25f);
    frame();
    EXPECT_NEAR(input_.touch(0).position.x, 0, 1);
    EXPECT_NEAR(input_.touch(0).position.y, 375, 1);
}

TEST_F(WindowTest, EachFingerHoldsItsOwnSlotAndFreesItOnLifting) {
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 9, 0.6f, 0.6f);
    frame();
    EXPECT_TRUE(input_.touch(0).held);
    EXPECT_TRUE(input_.touch(1).held);
    finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    frame();
    EXPECT_FALSE(input_.touch(0).held);
    EXPECT_TRUE(input_.touch(1).held);
    // Finger 7 has left slot 0, so the next new finger takes that slot although slot 1 is still
    // held.
    finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f);
    frame();
    EXPECT_TRUE(input_.touch(0).pressed);
    // Fingers past the fifth are ignored, and so is the lifting of an unknown one.
    for (SDL_FingerID id = 20; id < 25; ++id) finger(SDL_FINGERDOWN, id, 0.5f, 0.5f);
    // Fingers 11 and 9 hold two slots and 20 to 22 take the other three. Lifting finger 99, which
    // never went down, must free none of them.
    finger(SDL_FINGERUP, 99, 0.5f, 0.5f);
    frame();
    for (int slot = 0; slot < runtime::kTouchSlots; ++slot) EXPECT_TRUE(input_.touch(slot).held);
}

TEST_F(WindowTest, TheMouseIsTouchSlotZeroAndTouchIsNotCountedTwice) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 500, 100);
    frame();
    ASSERT_TRUE(input_.touch(0).pressed);
    EXPECT_NEAR(input_.touch(0).position.x, 420, 1);
    EXPECT_NEAR(input_.touch(0).position.y, 150, 1);
    mouseButton(SDL_MOUSEBUTTONUP, 500, 100);
    frame();
    EXPECT_FALSE(input_.touch(0).held);

    mouseMove(500, 400, 0);
    frame();
    EXPECT_FALSE(input_.touch(0).held);
    EXPECT_TRUE(input_.touch(0).hovering);

    // One finger can arrive both as a touch and as a made-up mouse press, so the mouse copy must
    // not hold a slot.
    mouseButton(SDL_MOUSEBUTTONDOWN, 500, 100, SDL_TOUCH_MOUSEID);
    frame();
    EXPECT_FALSE(input_.touch(0).held);
}

TEST_F(WindowTest, KeysGoDownOnceAndRepeatsAreIgnored) {
    key(SDL_KEYDOWN, SDLK_w);
    frame();
    EXPECT_TRUE(input_.keyPressed(runtime::keys::W));
    // The repeat must not count as a new press, yet the key stays held until its key-up.
    key(SDL_KEYDOWN, SDLK_w, 1);
    frame();
    EXPECT_FALSE(input_.keyPressed(runtime::keys::W));
    EXPECT_TRUE(input_.keyHeld(runtime::keys::W));
    key(SDL_KEYUP, SDLK_w);
    frame();
    EXPECT_TRUE(input_.keyReleased(runtime::keys::W));
}

TEST_F(WindowTest, ClosingTheWindowQuits) {
    // Shows that the window runs before the quit, so the false below comes from the quit event.
    EXPECT_TRUE(frame());
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(frame());
}

TEST(KeyMapTest, SdlKeysBecomeTheGamesCodes) {
    // Letters and digits keep their upper-case ASCII codes, such as 87 for W, and 0 stands for a
    // key the game has no code for.
    const std::vector<std::pair<SDL_Keycode, int>> cases = {
        {SDLK_LEFT, 37}, {SDLK_UP, 38}, {SDLK_RIGHT, 39}, {SDLK_DOWN, 40}, {SDLK_w, 87},
        {SDLK_x, 88},    {SDLK_c, 67},  {SDLK_s, 83},     {SDLK_a, 65},    {SDLK_z, 90},
        {SDLK_0, 48},    {SDLK_9, 57},  {SDLK_SPACE, 32}, {SDLK_F1, 0},    {SDLK_LSHIFT, 0},
    };
    for (const auto& [sdl, game] : cases) EXPECT_EQ(platform::gameKey(sdl), game) << sdl;
}

TEST(WindowSizeTest, TheDefaultWindowFitsTheUsableDisplayInTheScreensShape) {
    SDL_Point hd = platform::defaultWindowSize({0, 0, 1920, 1080});
    EXPECT_EQ(hd.y, 1080 - 48);
    // 840 * 1032 / 1500 is 577 in whole numbers. The multiplication has to come first, as 840 /
    // 1500 alone would be 0.
    EXPECT_EQ(hd.x, 840 * (1080 - 48) / 1500);
    SDL_Point small = platform::defaultWindowSize({0, 0, 1366, 728});
    EXPECT_LE(small.y, 728);
    EXPECT_NEAR(static_cast<double>(small.x) / small.y, 840.0 / 1500, 0.01);
    SDL_Point roomy = platform::defaultWindowSize({0, 0, 4000, 4000});
    EXPECT_EQ(roomy.x, 840);
    EXPECT_EQ(roomy.y, 1500);
    // Even a display reported with no size must give a window with some width and height.
    SDL_Point none = platform::defaultWindowSize({0, 0, 0, 0});
    EXPECT_GT(none.x, 0);
    EXPECT_GT(none.y, 0);
}

}  // namespace
