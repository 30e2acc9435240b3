// The single match played by the scripted user: one frame (update and draw on the null
// canvas), and a whole headless game to 21 points.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "game/session.h"
#include "runtime/null_canvas.h"

namespace {

constexpr int kSkill = 150;
constexpr int kLevel = 2;
// A game that has not ended after this long (half an hour of play) never will.
constexpr int kFrameCap = 30 * 60 * 60;

std::unique_ptr<game::Session> matchSession(std::uint64_t seed) {
    game::SessionOptions o;
    o.saveFolder = (std::filesystem::temp_directory_path() / "badminton-bench").string();
    o.seed = seed;
    o.autopilot = true;
    auto session = std::make_unique<game::Session>(o);
    state::GameValues& v = session->values();
    v.shell.DEMO = state::PlayMode::QuickPlay;
    v.match.PointsMAX = 21;
    v.opponentSetup.niveau_ADV = kLevel;
    v.opponentSetup.Clear_ADV = v.opponentSetup.A_Drop = v.opponentSetup.A_Drive =
        v.opponentSetup.vitesse_ADV = v.opponentSetup.A_Stamina = kSkill;
    v.profile.XP.Clear = v.profile.XP.Drop = v.profile.XP.Drive = v.profile.XP.Serve =
        v.profile.XP.Speed = v.profile.XP.Stamina = kSkill;
    v.profile.JO_Color = 1;
    session->world().enter("MATCH_CHALLENGE");
    return session;
}

void MatchFrameWithAutopilot(benchmark::State& state) {
    auto session = matchSession(5);
    runtime::NullCanvas canvas(&session->assets());
    // Past the intro, into the rallies.
    for (int i = 0; i < 600; ++i) session->step(canvas);
    for (auto _ : state) {
        session->step(canvas);
        if (session->values().match.victory != state::Victory::Running) {
            state.PauseTiming();
            session->world().enter("MATCH_CHALLENGE");
            state.ResumeTiming();
        }
    }
}
BENCHMARK(MatchFrameWithAutopilot);

void WholeMatchTo21(benchmark::State& state) {
    std::uint64_t seed = 1;
    std::int64_t frames = 0;
    std::int64_t rallies = 0;
    for (auto _ : state) {
        auto session = matchSession(seed++);
        runtime::NullCanvas canvas(&session->assets());
        state::GameValues& v = session->values();
        int points = 0;
        int last = 0;
        int f = 0;
        while (v.match.victory == state::Victory::Running && f < kFrameCap) {
            session->step(canvas);
            ++f;
            const int now = v.match.scorej + v.match.scoreadv;
            if (now > last) points += now - last;
            last = now;
        }
        frames += f;
        rallies += points + 1;  // the winning point clears the scores in its own frame
        benchmark::DoNotOptimize(v.match.victory);
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["rallies"] =
        benchmark::Counter(static_cast<double>(rallies), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeMatchTo21)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
