// The single match: one frame (update and draw on the null canvas) with the scripted user
// and with the user idle, the scripted user's own cost, a frame late in a game against an
// early one, a frame with many extra objects, and a whole headless game to 21 points.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

std::unique_ptr<game::Session> matchSession(std::uint64_t seed, bool autopilot = true) {
    game::SessionOptions o;
    o.saveFolder = (std::filesystem::temp_directory_path() / "badminton-bench").string();
    o.seed = seed;
    o.autopilot = autopilot;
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

// Match frames past the intro, into the rallies; a game that ends starts again untimed.
void timeMatchFrames(benchmark::State& state, bool autopilot) {
    auto session = matchSession(5, autopilot);
    runtime::NullCanvas canvas(&session->assets());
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

void MatchFrameWithAutopilot(benchmark::State& state) {
    timeMatchFrames(state, true);
}
BENCHMARK(MatchFrameWithAutopilot);

// Nobody plays the user's side: the opponent serves and wins its points on its own.
void MatchFrameUserIdle(benchmark::State& state) {
    timeMatchFrames(state, false);
}
BENCHMARK(MatchFrameUserIdle);

// The scripted user's look at the world and its keys, timed apart from the frame it plays.
void ScriptedUserPerFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto session = matchSession(5, false);
    game::Autopilot pilot(5);
    runtime::NullCanvas canvas(&session->assets());
    auto playFrame = [&] {
        const auto start = Clock::now();
        pilot.play(session->world(), session->input());
        const auto end = Clock::now();
        session->step(canvas);
        return std::chrono::duration<double>(end - start).count();
    };
    for (int i = 0; i < 600; ++i) playFrame();
    for (auto _ : state) {
        state.SetIterationTime(playFrame());
        if (session->values().match.victory != state::Victory::Running) {
            session->world().enter("MATCH_CHALLENGE");
        }
    }
}
BENCHMARK(ScriptedUserPerFrame)->UseManualTime();

// The mean frame over a stretch of play that starts early in a game (argument 0: the
// rallies after the intro) or late in it (argument 1: once a side has 18 points), so the
// two show whether a frame grows as the game goes on.
void MatchFrameEarlyOrLate(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kStretch = 1200;
    constexpr int kLatePoints = 18;
    const bool late = state.range(0) == 1;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        auto session = matchSession(seed++);
        runtime::NullCanvas canvas(&session->assets());
        const state::GameValues& v = session->values();
        auto running = [&] { return v.match.victory == state::Victory::Running; };
        for (int i = 0; i < 600; ++i) session->step(canvas);
        while (late && running() && std::max(v.match.scorej, v.match.scoreadv) < kLatePoints) {
            session->step(canvas);
        }
        int frames = 0;
        const auto start = Clock::now();
        while (running() && frames < kStretch) {
            session->step(canvas);
            ++frames;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds / std::max(frames, 1));
    }
}
BENCHMARK(MatchFrameEarlyOrLate)->Arg(0)->Arg(1)->UseManualTime()->Iterations(8);

// The user-idle frame with extra objects of no kind of the game's standing on the court,
// each with a picture to count, box and draw: the frame should grow by their own cost only.
void MatchFrameWithExtraObjects(benchmark::State& state) {
    auto session = matchSession(5, false);
    runtime::NullCanvas canvas(&session->assets());
    for (int i = 0; i < 600; ++i) session->step(canvas);
    const auto extra = static_cast<int>(state.range(0));
    auto addExtra = [&] {
        runtime::World& world = session->world();
        for (int i = 0; i < extra; ++i) {
            runtime::Object& o = world.create("bench_extra", 100 + i % 600, 200 + i % 900);
            o.picture = "CO";
            o.depth = i % 7;
        }
    };
    addExtra();
    for (auto _ : state) {
        session->step(canvas);
        if (session->values().match.victory != state::Victory::Running) {
            state.PauseTiming();
            session->world().enter("MATCH_CHALLENGE");
            addExtra();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(MatchFrameWithExtraObjects)->Arg(0)->Arg(300);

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
