// The start screen: one frame (update and draw on the null canvas), and the start-up from
// nothing to the first drawn frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/session.h"
#include "runtime/null_canvas.h"

namespace {

game::SessionOptions options() {
    game::SessionOptions o;
    o.saveFolder = (std::filesystem::temp_directory_path() / "badminton-bench").string();
    return o;
}

void StartScreenFrame(benchmark::State& state) {
    game::Session session(options());
    runtime::NullCanvas canvas(&session.assets());
    for (auto _ : state) {
        session.step(canvas);
    }
}
BENCHMARK(StartScreenFrame);

void StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        game::Session session(options());
        runtime::NullCanvas canvas(&session.assets());
        session.step(canvas);
        benchmark::DoNotOptimize(session.world().frameNumber());
    }
}
BENCHMARK(StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
