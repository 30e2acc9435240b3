// The scripted user's reading of an incoming shuttle's flight, taken up from frame to frame
// while the shuttle keeps to it, must tell what a reading made afresh in that frame tells:
// the same points, the same frame for every question, through whole seeded games.
#include "game/autopilot_forecast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/session.h"
#include "play/match_screens.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"
#include "runtime/null_canvas.h"
#include "state/game_values.h"
#include "support/harness.h"

namespace {

using game::FlightAhead;
using game::FlightPoint;
using runtime::Vec2;

// Where a player might stand and reach from: the user's half, near and far from the net.
constexpr std::array<Vec2, 6> kReaches{
    {{300, 700}, {511, 700}, {720, 700}, {300, 1000}, {511, 1000}, {720, 1000}}};
constexpr double kReachRadius = 60;
constexpr int kFrames = 3000;

struct Game {
    std::uint64_t seed;
    int level;
    int skill;
};

void PrintTo(const Game& g, std::ostream* os) {
    *os << "seed " << g.seed << ", level " << g.level << ", skill " << g.skill;
}

constexpr std::array<Game, 4> kGames{{{3, 1, 0}, {5, 2, 150}, {11, 3, 300}, {17, 2, 300}}};

std::optional<int> meetsAt(FlightAhead& ahead, Vec2 reach) {
    const auto met =
        ahead.first([&](const FlightPoint& f) { return f.meets(reach, kReachRadius); });
    if (!met) return std::nullopt;
    return met->frames;
}

class FlightAheadTakenUp : public ::testing::TestWithParam<Game> {};

TEST_P(FlightAheadTakenUp, TellsWhatAFreshReadingTells) {
    const Game g = GetParam();
    testing_support::TempFolder folder;
    game::SessionOptions o;
    o.seed = g.seed;
    o.saveFolder = folder.path();
    o.autopilot = true;
    game::Session session(o);
    state::GameValues& v = session.values();
    v.shell.DEMO = state::PlayMode::QuickPlay;
    v.opponentSetup.niveau_ADV = g.level;
    v.opponentSetup.Clear_ADV = v.opponentSetup.A_Drop = v.opponentSetup.A_Drive =
        v.opponentSetup.vitesse_ADV = v.opponentSetup.A_Stamina = g.skill;
    session.world().enter(play::kSingleMatchScreen);
    runtime::NullCanvas canvas(&session.assets());

    std::optional<FlightAhead> kept;
    int framesInFlight = 0;
    int readings = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        session.step(canvas);
        runtime::World& world = session.world();
        const auto* shuttle = world.find<rally::VO>();
        const auto* marker = world.find<rally::CO>();
        if (shuttle == nullptr || marker == nullptr || shuttle->heightClass() == "Vsol") continue;
        const double cte = v.shuttle.CTE;
        const std::uint64_t now = world.frameNumber();
        if (!kept || !kept->followedAt(*shuttle, *marker, cte, now)) {
            kept.emplace(*shuttle, *marker, cte, now);
            ++readings;
        }
        ++framesInFlight;
        FlightAhead fresh(*shuttle, *marker, cte, now);
        const std::string at =
            "seed " + std::to_string(g.seed) + ", frame " + std::to_string(frame);
        for (const Vec2 reach : kReaches) {
            ASSERT_EQ(meetsAt(*kept, reach), meetsAt(fresh, reach))
                << at << ", reach at " << reach.x << ", " << reach.y;
        }
        const auto red = [](const FlightPoint& f) { return f.heightClass == "V18"; };
        const auto keptRed = kept->first(red);
        const auto freshRed = fresh.first(red);
        ASSERT_EQ(keptRed.has_value(), freshRed.has_value()) << at;
        if (keptRed) {
            EXPECT_EQ(keptRed->frames, freshRed->frames) << at;
            EXPECT_NEAR(keptRed->at.x, freshRed->at.x, 1e-6) << at;
            EXPECT_NEAR(keptRed->at.y, freshRed->at.y, 1e-6) << at;
        }
        // The whole flight ahead, point by point, down to where it ends.
        std::vector<FlightPoint> keptPoints;
        std::vector<FlightPoint> freshPoints;
        kept->first([&](const FlightPoint& f) {
            keptPoints.push_back(f);
            return false;
        });
        fresh.first([&](const FlightPoint& f) {
            freshPoints.push_back(f);
            return false;
        });
        ASSERT_EQ(keptPoints.size(), freshPoints.size()) << at;
        for (std::size_t i = 0; i < keptPoints.size(); ++i) {
            ASSERT_EQ(keptPoints[i].frames, freshPoints[i].frames) << at;
            ASSERT_EQ(keptPoints[i].heightClass, freshPoints[i].heightClass) << at;
            ASSERT_EQ(keptPoints[i].scale, freshPoints[i].scale) << at;
            ASSERT_NEAR(keptPoints[i].at.x, freshPoints[i].at.x, 1e-6) << at;
            ASSERT_NEAR(keptPoints[i].at.y, freshPoints[i].at.y, 1e-6) << at;
        }
    }
    ASSERT_GT(framesInFlight, 0) << "no shuttle ever came to the user";
    // A flight is read once and taken up after: far fewer readings than frames of flight.
    EXPECT_LT(readings * 4, framesInFlight);
}

INSTANTIATE_TEST_SUITE_P(SeededGames, FlightAheadTakenUp, ::testing::ValuesIn(kGames));

}  // namespace
