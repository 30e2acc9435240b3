// The controls help with the player running: one frame, update and draw on the null canvas.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/session.h"
#include "runtime/null_canvas.h"

namespace {

void HelpScreenFrameWithPlayerRunning(benchmark::State& state) {
    game::SessionOptions o;
    o.saveFolder = (std::filesystem::temp_directory_path() / "badminton-bench").string();
    o.firstScreen = "VIII_HELP_DEMO";
    game::Session session(o);
    runtime::NullCanvas canvas(&session.assets());
    // A thumb on the joystick, pushed to the right and back to the left now and then, so
    // the player keeps running between the court's sides.
    session.input().touchDown(1, {120, 1300});
    session.step(canvas);
    int frame = 0;
    for (auto _ : state) {
        if (frame % 120 == 0) {
            const double x = (frame / 120) % 2 == 0 ? 200 : 40;
            session.input().touchMove(1, {x, 1300});
        }
        ++frame;
        session.step(canvas);
    }
}
BENCHMARK(HelpScreenFrameWithPlayerRunning);

}  // namespace
