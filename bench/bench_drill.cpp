// A quick-play drill played by the scripted user: one frame (update and draw on the null
// canvas), and a whole headless drill of five shuttles.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "drills/drill_kinds.h"
#include "game/session.h"
#include "runtime/null_canvas.h"

namespace {

// A drill that has not ended after this long (ten minutes of play) never will.
constexpr int kFrameCap = 10 * 60 * 60;

// As the quick-play training menu hands a drill over: a new player at level 1.
std::unique_ptr<game::Session> drillSession(const drills::Drill& drill, std::uint64_t seed) {
    game::SessionOptions o;
    o.saveFolder = (std::filesystem::temp_directory_path() / "badminton-bench").string();
    o.seed = seed;
    o.autopilot = true;
    auto session = std::make_unique<game::Session>(o);
    state::GameValues& v = session->values();
    v.shell.DEMO = state::PlayMode::QuickPlay;
    v.profile.XP = {};
    v.profile.XP_General = 0;
    v.profile.JO_Color = 2;
    v.practice.NB_LEVEL = 0;
    session->world().enter(std::string(drill.screen));
    return session;
}

bool ended(game::Session& s) {
    for (const drills::Drill* drill : drills::kDrills) {
        if (s.world().exists(drill->winButton)) return true;
    }
    return s.world().exists("TRAIN_Lost");
}

void DrillFrameWithAutopilot(benchmark::State& state) {
    const drills::Drill& drill = *drills::kDrills[static_cast<std::size_t>(state.range(0))];
    auto session = drillSession(drill, 5);
    runtime::NullCanvas canvas(&session->assets());
    for (int i = 0; i < 120; ++i) session->step(canvas);
    for (auto _ : state) {
        session->step(canvas);
        if (ended(*session)) {
            state.PauseTiming();
            session->world().enter(std::string(drill.screen));
            state.ResumeTiming();
        }
    }
}
BENCHMARK(DrillFrameWithAutopilot)->DenseRange(0, drills::kDrillKinds - 1);

void WholeQuickDrill(benchmark::State& state) {
    const drills::Drill& drill = *drills::kDrills[static_cast<std::size_t>(state.range(0))];
    std::uint64_t seed = 1;
    std::int64_t frames = 0;
    for (auto _ : state) {
        auto session = drillSession(drill, seed++);
        int f = 0;
        while (!ended(*session) && f < kFrameCap) {
            session->step(nullptr);
            ++f;
        }
        frames += f;
        benchmark::DoNotOptimize(session->values().practice.i_In);
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeQuickDrill)
    ->DenseRange(0, drills::kDrillKinds - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
