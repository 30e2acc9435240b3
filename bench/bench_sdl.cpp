// The SDL side: from nothing to the first frame drawn off-screen (painting its pictures
// included), and the drawing of one frame with SDL's software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/session.h"
#include "platform/font_book.h"
#include "platform/offscreen.h"
#include "platform/painted_cache.h"

namespace {

game::SessionOptions options() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    game::SessionOptions o;
    o.saveFolder = (std::filesystem::temp_directory_path() / "badminton-bench").string();
    return o;
}

// The off-screen surface for a session; null, with the benchmark marked failed, when SDL
// cannot make one.
std::unique_ptr<platform::Offscreen> offscreenFor(game::Session& session, platform::FontBook& fonts,
                                                  benchmark::State& state) {
    std::string error;
    auto offscreen = platform::Offscreen::create(session.assets(), fonts, error);
    if (!offscreen) state.SkipWithError(error.c_str());
    return offscreen;
}

void StartUpToFirstDrawnFrame(benchmark::State& state) {
    for (auto _ : state) {
        game::Session session(options());
        platform::FontBook fonts(session.assets());
        auto offscreen = offscreenFor(session, fonts, state);
        if (!offscreen) break;
        session.step(offscreen->canvas());
        benchmark::DoNotOptimize(offscreen->surface());
    }
}
BENCHMARK(StartUpToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

void StartScreenDrawnOffscreen(benchmark::State& state) {
    game::Session session(options());
    platform::FontBook fonts(session.assets());
    auto offscreen = offscreenFor(session, fonts, state);
    if (!offscreen) return;
    for (auto _ : state) {
        session.step(offscreen->canvas());
    }
}
BENCHMARK(StartScreenDrawnOffscreen)->Unit(benchmark::kMicrosecond);

// A frame of the single match in play, the scripted user at the keys, drawn by SDL's
// software renderer. The match is seeded and the number of frames fixed, so every run
// draws the same stretch of play: how many frames a run takes would otherwise change
// which rallies, shots and first-drawn pictures it averages over.
void MatchFrameDrawnOffscreen(benchmark::State& state) {
    game::SessionOptions o = options();
    o.autopilot = true;
    game::Session session(o);
    session.values().shell.DEMO = state::PlayMode::QuickPlay;
    session.world().enter("MATCH_CHALLENGE");
    platform::FontBook fonts(session.assets());
    auto offscreen = offscreenFor(session, fonts, state);
    if (!offscreen) return;
    for (int i = 0; i < 600; ++i) session.step(offscreen->canvas());
    for (auto _ : state) {
        session.step(offscreen->canvas());
        if (session.values().match.victory != state::Victory::Running) {
            state.PauseTiming();
            session.world().enter("MATCH_CHALLENGE");
            state.ResumeTiming();
        }
    }
}
BENCHMARK(MatchFrameDrawnOffscreen)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The pause when a screen opens: the start screen is shown for two seconds with the window's
// warm-up after each frame, then every screen of the game is entered in turn and its first
// frame drawn. The time is the worst of those first frames; `mean_ms` is their average.
// With the argument 1 the big pictures come from those kept by an earlier run, as in the
// window from its second start on; with 0 everything is painted.
void FirstFrameOfEachScreen(benchmark::State& state) {
    constexpr std::chrono::microseconds kWarmUpPerFrame{3000};
    const bool kept = state.range(0) != 0;
    const std::string folder =
        (std::filesystem::temp_directory_path() / "badminton-bench-painted").string();
    std::filesystem::remove_all(folder);
    platform::PaintedCache cache(folder, kept ? "bench" : "");
    if (kept) {
        // The earlier run: every screen once.
        game::Session session(options());
        platform::FontBook fonts(session.assets());
        auto offscreen = offscreenFor(session, fonts, state);
        if (!offscreen) return;
        offscreen->canvas().keepPaintedIn(&cache);
        for (const std::string& screen : session.catalog().screenNames()) {
            session.world().enter(screen);
            session.step(offscreen->canvas());
        }
    }
    double worstSum = 0;
    double meanSum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game::Session session(options());
        platform::FontBook fonts(session.assets());
        auto offscreen = offscreenFor(session, fonts, state);
        if (!offscreen) break;
        offscreen->canvas().keepPaintedIn(&cache);
        for (int i = 0; i < 120; ++i) {
            session.step(offscreen->canvas());
            offscreen->canvas().warmUp(kWarmUpPerFrame);
        }
        const std::vector<std::string> screens = session.catalog().screenNames();
        double worst = 0;
        double total = 0;
        for (const std::string& screen : screens) {
            session.world().enter(screen);
            const auto start = std::chrono::steady_clock::now();
            session.step(offscreen->canvas());
            offscreen->canvas().flush();
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            offscreen->canvas().warmUp(std::chrono::microseconds(0));
            worst = std::max(worst, took.count());
            total += took.count();
        }
        worstSum += worst;
        meanSum += total / static_cast<double>(std::max<std::size_t>(1, screens.size()));
        state.SetIterationTime(worst / 1000);
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["worst_ms"] = worstSum / n;
    state.counters["mean_ms"] = meanSum / n;
}
BENCHMARK(FirstFrameOfEachScreen)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
