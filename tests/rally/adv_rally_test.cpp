#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "adv_court.h"
#include "rally/opponent/adv.h"

namespace {

using adv_testing::AdvCourt;
using rally::AdvState;

// The opponent's states in order, each once however long it held.
std::vector<std::string> trace(AdvCourt& court, int frames) {
    std::vector<std::string> states;
    for (int i = 0; i < frames; ++i) {
        court.frame();
        const std::string s = court.adv().stateLabel();
        if (states.empty() || states.back() != s) states.push_back(s);
    }
    return states;
}

TEST(AdvRally, OneRallyFromTheServeToTheRecoveryRun) {
    AdvCourt court;
    court.values.opponentSetup.niveau_ADV = 4;
    court.enter();
    court.values.match.serviceover = state::ServiceOver::OpponentServes;
    court.values.opponent.ADV_SERV_STRATEGIE = 0;
    const std::vector<std::string> states = trace(court, 600);
    const std::vector<std::string> opening(
        states.begin(), states.begin() + std::min<std::size_t>(14, states.size()));
    const bool longServe = states.size() > 2 && states[2] == "ADV_SERV_LONG_BEGIN";
    const std::vector<std::string> expected{
        "ADV_BEGIN_SERV",                                              // serve stance
        "ADV_BEGIN2_SERV",                                             // long or short
        longServe ? "ADV_SERV_LONG_BEGIN" : "ADV_SERV_COURT_BEGIN",    // wind-up
        longServe ? "ADV_SERV_LONG_FRAPPE" : "ADV_SERV_COURT_FRAPPE",  // the serve
        "ADV_SERV_END",
        "IDLE_ADV",  // defence: no recovery yet after the first serve
        "DEF_ADV",   // the chase of the user's return
        "ADV_PREPA_FRAP",
        "ADV_FRAP_BEGIN_SMASH",  // the stroke: a level-4 smash at a high return
        "ADV_FRAP_SMASH",
        "ADV_FRAP_END_SMASH",
        "IDLE_ADV",
        "REPLACE_ADV_CENTER",  // the recovery run
        "IDLE_ADV",
    };
    EXPECT_EQ(opening, expected);
    EXPECT_GE(court.user().strokes, 2);
}

// A level-1 opponent never smashes; it lets the high return fall and plays from lower down.
TEST(AdvRally, AWeakOpponentLetsTheHighReturnFall) {
    AdvCourt court;
    court.values.opponentSetup.niveau_ADV = 1;
    court.enter();
    court.values.match.serviceover = state::ServiceOver::OpponentServes;
    for (const std::string& s : trace(court, 3000)) {
        EXPECT_NE(s, "ADV_FRAP_BEGIN_SMASH");
    }
}

struct SoakResult {
    int points = 0;
    int userPoints = 0;
    int longestRally = 0;  // frames between two points
    bool bounded = true;   // every point added exactly one
    bool onScreen = true;
    int strokes = 0;
};

SoakResult playGame(int level, int skill, std::uint64_t seed) {
    AdvCourt court(seed);
    auto& v = court.values;
    v.opponentSetup.niveau_ADV = level;
    v.opponentSetup.Clear_ADV = v.opponentSetup.A_Drop = v.opponentSetup.A_Drive =
        v.opponentSetup.vitesse_ADV = v.opponentSetup.A_Stamina = skill;
    v.opponentSetup.ADV_Color = static_cast<int>(seed % 6) + 1;
    v.match.PointsMAX = 11;
    court.enter();
    court.user().varied = true;
    court.user().missOneIn = 3;
    v.match.serviceover = state::ServiceOver{static_cast<int>(seed % 2) + 1};
    SoakResult r;
    int total = 0;
    int since = 0;
    for (int frame = 0; frame < 200000 && v.match.victory == state::Victory::Running; ++frame) {
        const int userBefore = v.match.scorej;
        court.frame();
        ++since;
        const int now = v.match.scorej + v.match.scoreadv;
        if (v.match.victory != state::Victory::Running) {
            ++r.points;
            if (v.match.victory == state::Victory::UserWon) ++r.userPoints;
            break;
        }
        if (now != total) {
            if (now != total + 1) r.bounded = false;
            if (v.match.scorej > userBefore) ++r.userPoints;
            // The rally is over: nothing of it is still in flight.
            if (court.world->exists(rally::VO::kKind)) r.bounded = false;
            total = now;
            ++r.points;
            r.longestRally = std::max(r.longestRally, since);
            since = 0;
        }
        const auto& adv = court.adv();
        if (adv.x < 0 || adv.x > 840 || adv.y < 0 || adv.y > 1500) r.onScreen = false;
    }
    r.longestRally = std::max(r.longestRally, since);
    r.strokes = court.user().strokes;
    return r;
}

TEST(AdvRally, GamesAtEveryLevelEndWithEveryRallyScoringOnce) {
    for (int level = 1; level <= 4; ++level) {
        for (int skill : {0, 300}) {
            const auto seed = static_cast<std::uint64_t>(level * 7 + skill);
            const SoakResult r = playGame(level, skill, seed);
            EXPECT_GE(r.points, 11) << "level " << level << " skill " << skill;
            EXPECT_TRUE(r.bounded) << "level " << level << " skill " << skill;
            EXPECT_TRUE(r.onScreen) << "level " << level << " skill " << skill;
            EXPECT_LT(r.longestRally, 6000) << "level " << level << " skill " << skill;
            EXPECT_GT(r.strokes, 0);
        }
    }
}

// Level and skills show: the same user takes fewer points off a level-4 opponent with full
// skills than off a level-1 opponent without any.
TEST(AdvRally, AStrongerOpponentConcedesFewerPoints) {
    int weak = 0;
    int strong = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        weak += playGame(1, 0, seed).userPoints;
        strong += playGame(4, 300, seed).userPoints;
    }
    EXPECT_LT(strong * 4, weak * 3) << "weak " << weak << " strong " << strong;
}

}  // namespace
