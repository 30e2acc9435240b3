#include "app/run.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/frame_driver.h"
#include "platform/first_pictures.h"
#include "platform/font_book.h"
#include "platform/paint_ahead.h"
#include "platform/painted_cache.h"
#include "platform/sdl_canvas.h"
#include "platform/window.h"
#include "runtime/one_line.h"
#include "shell/start_menu.h"

namespace app {
namespace {

constexpr std::chrono::microseconds kWarmUpPerFrame{3000};
constexpr const char* kKeptPictures = "painted";
constexpr int kPaintAheadAfter = 60;  // frames shown
// Frames shown on a screen before the memory its opening freed is handed back: by then its
// pictures are painted and the threads that helped have ended.
constexpr int kTrimAfter = 90;
constexpr int kTrimEvery = 300;  // and again while on it: textures put out and painted again
// For measuring: the launcher's wall clock (ns since the epoch) at exec; when given, the
// time to the first shown frame is told, apart from the exit that timing the whole run
// would count too.
constexpr const char* kLaunchedAt = "BADMINTON_LAUNCHED_AT_NS";

void tellFirstFrame(std::ostream& err) {
    const char* launched = std::getenv(kLaunchedAt);
    if (!launched || !*launched) return;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const long long since = now - std::strtoll(launched, nullptr, 10);
    err << "first frame shown: " << since / 1000000 << " ms after launch\n";
}

bool onStartScreen(game::Session& session) {
    return session.world().screenName() == shell::kStartScreen;
}

std::vector<platform::PictureFrame> shownFirst(game::Session& session) {
    std::vector<platform::PictureFrame> frames;
    if (!onStartScreen(session)) return frames;
    for (const shell::StartPicture& p : shell::kStartPictures) frames.push_back({p.name, p.frame});
    return frames;
}

std::vector<std::string_view> writtenFirst(game::Session& session) {
    if (!onStartScreen(session)) return {};
    return {shell::kStartFonts.begin(), shell::kStartFonts.end()};
}

// Blocks under the mmap threshold freed in the middle of the heap, or in the arenas of
// threads that have ended, stay with the allocator; once a screen has settled they go back.
void trimAfterWarmUp(const std::string& screen, std::string& trimmed, int& onScreen) {
    if (++onScreen < (screen == trimmed ? kTrimEvery : kTrimAfter)) return;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    trimmed = screen;
    onScreen = 0;
}

}  // namespace

int runWindow(game::Session& session, const Options& options, const game::Script& script,
              const std::string& saveFolder, std::ostream& err,
              const std::function<void()>& firstFrameShown) {
#if defined(__GLIBC__)
    // Pictures are painted and put out again as screens change. By default the allocator
    // keeps such big blocks once freed, and the window would hold tens of megabytes it does
    // not use; this way each goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
    // First, so that fontconfig reads its set-up, and the first screen's pictures are
    // painted, while the window opens.
    platform::FontBook fonts(session.assets());
    const platform::PaintedCache kept((std::filesystem::path(saveFolder) / kKeptPictures).string(),
                                      platform::buildIdentity());
    platform::FirstPictures first(session.assets(), kept, fonts, shownFirst(session),
                                  writtenFirst(session), platform::PictureTextures::kKeptArea);
    std::string error;
    std::unique_ptr<platform::Window> window = platform::Window::open(error);
    if (!window) {
        err << "badminton: " << runtime::oneLine(error) << "\n";
        return 1;
    }
    std::vector<platform::FirstPictures::Painted> painted = first.take();
    platform::SdlCanvas screen(window->renderer(), session.assets(), fonts);
    screen.keepPaintedIn(&kept);
    for (const platform::FirstPictures::Painted& p : painted) {
        screen.adoptPainted(p.name, p.frame, p.pixels);
    }
    painted.clear();
    FrameDriver driver(session, options, script, fonts, err);
    std::unique_ptr<platform::PaintAhead> ahead;
    int shown = 0;
    std::string trimmedScreen;
    int onScreen = 0;

    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!driver.finished()) {
        if (!window->pump(session.input())) break;
        if (window->takeScreenLost()) screen.forgetScreen();
        Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        if (driver.catchUp(elapsed, screen, nullptr) == 0) {
            // Asleep until the next step is due rather than waking every millisecond to
            // look; SDL_Delay may sleep a little long, which the next catch-up absorbs.
            const double wait = driver.secondsToNextStep() * 1000;
            SDL_Delay(std::max<Uint32>(1, static_cast<Uint32>(wait)));
            continue;
        }
        // Spare time of the frame paints pictures the game has not shown yet, so later
        // screens open without a pause.
        screen.flush();
        // Not before the first frame: it is shown as soon as it can be.
        screen.warmUp(shown == 0 ? std::chrono::microseconds{0} : kWarmUpPerFrame);
        window->present();
        if (shown == 0) {
            tellFirstFrame(err);
            if (firstFrameShown) firstFrameShown();
        }
        // A second after the start, the big pictures not kept yet are painted aside: not
        // sooner, so that the start has the processor and a run quit at once is not held up
        // by a painting under way. Only while the start screen waits for the user: in play
        // a big picture being painted would cost the match its memory and processor.
        const bool held = !onStartScreen(session);
        if (!ahead && ++shown == kPaintAheadAfter) {
            ahead = std::make_unique<platform::PaintAhead>(
                session.assets(), kept, platform::PictureTextures::kKeptArea, held);
        }
        if (ahead) ahead->hold(held);
        trimAfterWarmUp(session.world().screenName(), trimmedScreen, onScreen);
    }
    return driver.finish();
}

int runHeadless(game::Session& session, const Options& options, const game::Script& script,
                std::ostream& err) {
    platform::FontBook fonts(session.assets());
    FrameDriver driver(session, options, script, fonts, err);
    std::uint64_t cap = options.frames.value_or(kHeadlessFrameCap);
    // Nothing is seen, so nothing is drawn but the screenshots asked for.
    while (!driver.finished() && driver.frame() < cap) driver.step(nullptr);
    if (!options.frames && !session.quitting()) {
        err << "badminton: stopped after " << cap
            << " frames (ten minutes of play) without the game ending\n";
    }
    return driver.finish();
}

}  // namespace app
