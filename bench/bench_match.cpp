// The single match: one frame (update and draw on the null canvas) with the scripted user
// and with the user idle, the scripted user's own cost, a frame late in a game against an
// early one, a frame with many extra objects, and a whole headless game to 21 points.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/session.h"
#include "rally/rally.h"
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

// What a frame of a match is busy with: a shuttle flying to the user, one flying back to
// the opponent, or none in the air (a serve awaited, a point called). A frame with a
// shuttle in the air costs about twice one without.
enum Phase : std::size_t { kIncoming, kReturning, kNoShuttle, kPhases };

Phase phaseOf(const runtime::World& world) {
    if (world.exists(rally::VO::kKind)) return kIncoming;
    if (world.exists(rally::VOR::kKind)) return kReturning;
    return kNoShuttle;
}

// One stretch of a game, replayed: the same seed gives the same frames every time, so a
// frame's cost is the least it took over the replays, clear of the machine's other work.
struct Stretch {
    std::vector<Phase> phases;
    std::vector<double> seconds;

    void time(std::size_t frame, Phase phase, double taken) {
        if (frame == seconds.size()) {
            phases.push_back(phase);
            seconds.push_back(taken);
        } else {
            seconds[frame] = std::min(seconds[frame], taken);
        }
    }
};

// A game in play, stepped a few frames at a time and each frame timed.
class TimedGame {
  public:
    TimedGame(std::uint64_t seed, Stretch& stretch, int frames)
        : session_(matchSession(seed)),
          canvas_(&session_->assets()),
          stretch_(stretch),
          left_(frames) {}
    game::Session& session() { return *session_; }
    runtime::NullCanvas& canvas() { return canvas_; }
    bool running() const {
        return left_ > 0 && session_->values().match.victory == state::Victory::Running;
    }
    void play(int frames) {
        using Clock = std::chrono::steady_clock;
        for (; frames > 0 && running(); --frames, --left_) {
            const Phase phase = phaseOf(session_->world());
            const auto start = Clock::now();
            session_->step(canvas_);
            stretch_.time(at_++, phase,
                          std::chrono::duration<double>(Clock::now() - start).count());
        }
    }

  private:
    std::unique_ptr<game::Session> session_;
    runtime::NullCanvas canvas_;
    Stretch& stretch_;
    int left_;
    std::size_t at_ = 0;
};

// The mean frame of each phase over the stretches, weighted by the given frame counts.
double weightedFrame(const std::vector<Stretch>& stretches,
                     const std::array<double, kPhases>& weights) {
    std::array<double, kPhases> seconds{};
    std::array<double, kPhases> frames{};
    for (const Stretch& s : stretches) {
        for (std::size_t i = 0; i < s.seconds.size(); ++i) {
            seconds[s.phases[i]] += s.seconds[i];
            frames[s.phases[i]] += 1;
        }
    }
    double total = 0;
    double weight = 0;
    for (std::size_t p = 0; p < kPhases; ++p) {
        if (frames[p] == 0) continue;
        total += weights[p] * seconds[p] / frames[p];
        weight += weights[p];
    }
    return weight > 0 ? total / weight : 0;
}

// A frame at the end of a game (once a side has 18 points) against one at its start (the
// rallies after the intro), in the same games. Like is set against like: each phase of
// play is averaged on its own, and the phases are weighted alike on both sides by the
// frames both stretches spend in them, so a stretch that happens to hold more flights does
// not weigh as a costlier frame. The two stretches take turns a few frames at a time, so
// the machine's load falls on both alike. Time: the late frame; late_per_early: the ratio.
void MatchFrameLateVsEarly(benchmark::State& state) {
    constexpr int kGames = 8;
    constexpr int kReplays = 3;
    constexpr int kStretchFrames = 1200;
    constexpr int kTurnFrames = 60;
    constexpr int kLatePoints = 18;
    for (auto _ : state) {
        std::vector<Stretch> early(kGames);
        std::vector<Stretch> late(kGames);
        for (int replay = 0; replay < kReplays; ++replay) {
            for (int g = 0; g < kGames; ++g) {
                const auto seed = static_cast<std::uint64_t>(g + 1);
                const auto at = static_cast<std::size_t>(g);
                TimedGame start(seed, early[at], kStretchFrames);
                TimedGame end(seed, late[at], kStretchFrames);
                for (int i = 0; i < 600; ++i) start.session().step(start.canvas());
                const state::GameValues& v = end.session().values();
                while (end.running() && std::max(v.match.scorej, v.match.scoreadv) < kLatePoints) {
                    end.session().step(end.canvas());
                }
                while (start.running() || end.running()) {
                    start.play(kTurnFrames);
                    end.play(kTurnFrames);
                }
            }
        }
        std::array<double, kPhases> weights{};
        for (const auto* side : {&early, &late}) {
            for (const Stretch& s : *side) {
                for (const Phase p : s.phases) weights[p] += 1;
            }
        }
        const double earlyFrame = weightedFrame(early, weights);
        const double lateFrame = weightedFrame(late, weights);
        state.SetIterationTime(lateFrame);
        state.counters["early_ns"] =
            benchmark::Counter(earlyFrame * 1e9, benchmark::Counter::kAvgIterations);
        state.counters["late_ns"] =
            benchmark::Counter(lateFrame * 1e9, benchmark::Counter::kAvgIterations);
        state.counters["late_per_early"] = benchmark::Counter(
            earlyFrame > 0 ? lateFrame / earlyFrame : 0, benchmark::Counter::kAvgIterations);
    }
}
BENCHMARK(MatchFrameLateVsEarly)->UseManualTime()->Iterations(1);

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
