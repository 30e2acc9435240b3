// The SDL side: from nothing to the first frame drawn off-screen (painting its pictures
// included), and the drawing of one frame with SDL's software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/session.h"
#include "platform/font_book.h"
#include "platform/offscreen.h"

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
// software renderer.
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
BENCHMARK(MatchFrameDrawnOffscreen)->Unit(benchmark::kMicrosecond);

}  // namespace
