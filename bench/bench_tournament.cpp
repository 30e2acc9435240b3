// A whole quick tournament (games to 5) played headless by the scripted user, from PLAY on
// the quick choice of an Open to the screen it leaves for: out, or champion and the trophy.
// The argument is the preset player: 0 the rookie, who goes out early; 2 the pro, who often
// goes all the way.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "game/session.h"
#include "runtime/null_canvas.h"

namespace {

// A tournament still going after this long (an hour of play) never ends.
constexpr int kFrameCap = 60 * 60 * 60;

void tap(game::Session& session, runtime::NullCanvas& canvas, std::string_view kind) {
    const runtime::Object* o = session.world().find(kind);
    if (o == nullptr) return;
    session.input().touchDown(0, {o->x, o->y});
    session.step(canvas);
    session.input().touchUp(0);
    session.step(canvas);
}

bool inTournament(const std::string& screen) {
    return screen == "TOURNOI_Init" || screen == "TOURNOI" || screen == "MATCH";
}

void WholeQuickTournament(benchmark::State& state) {
    const auto preset = static_cast<int>(state.range(0));
    std::uint64_t seed = 1;
    std::int64_t frames = 0;
    std::int64_t matches = 0;
    std::int64_t champions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game::SessionOptions o;
        o.saveFolder = (std::filesystem::temp_directory_path() / "badminton-bench").string();
        o.seed = seed++;
        o.autopilot = true;
        o.firstScreen = "VII_MENU_TOURNOI_DEMO_2";
        auto session = std::make_unique<game::Session>(o);
        runtime::NullCanvas canvas(&session->assets());
        session->step(canvas);
        for (int i = 0; i < preset; ++i) tap(*session, canvas, "MATCH_Select_Player");
        state.ResumeTiming();

        tap(*session, canvas, "PLAY_Tournoi_Demo");
        bool onMatch = false;
        int f = 0;
        while (inTournament(session->world().screenName()) && f < kFrameCap) {
            session->step(canvas);
            ++f;
            const bool match = session->world().screenName() == "MATCH";
            if (match && !onMatch) ++matches;
            onMatch = match;
        }
        frames += f;
        champions += session->world().screenName() == "VI_MENU_MATCH_DEMO";
        benchmark::DoNotOptimize(session->values().tournament.TAB_RESULT);
    }
    const auto avg = [](std::int64_t n) {
        return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
    };
    state.counters["frames"] = avg(frames);
    state.counters["matches"] = avg(matches);
    state.counters["champion"] = avg(champions);
}
BENCHMARK(WholeQuickTournament)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
