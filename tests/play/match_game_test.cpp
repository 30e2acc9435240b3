#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "match_world.h"
#include "play/match_rules.h"
#include "play/match_screens.h"
#include "rally/player/reach.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/shuttle.h"

namespace {

using play_testing::MatchWorld;

// A plain user in the real player's place: it runs to the landing marker of the opponent's
// shots, returns them once they come low enough (now and then it lets one fall), and serves
// a while after its serve comes due, as a person takes a moment in the stance.
class CourtUser : public state::GameObject {
  public:
    static constexpr int kStanceFrames = 20;
    static constexpr int kMissOneIn = 3;

    void step() override {
        auto& v = values();
        if (v.match.serviceover == state::ServiceOver::UserServes &&
            !world().exists(rally::VOR::kKind)) {
            if (++stance_ >= kStanceFrames) serve();
            return;
        }
        stance_ = 0;
        auto* incoming = world().find<rally::VO>();
        if (incoming == nullptr) return;
        const rally::CO& marker = rally::landingMarker(world());
        const double dx = marker.x - x;
        const double dy = marker.y - y;
        const double d = std::hypot(dx, dy);
        if (d > 0) {
            x += dx / d * std::min(d, 6.0);
            y += dy / d * std::min(d, 6.0);
        }
        const std::string& c = incoming->heightClass();
        const bool low = c == "V28" || c == "V38" || c == "V8";
        if (!low || !rally::withinReach(*incoming, rally::userReachCentre(*this))) return;
        if (incoming->id() == lastSeen_) return;
        lastSeen_ = incoming->id();
        runtime::Rng& rng = world().rng();
        if (rng.range(1, kMissOneIn) == 1) return;
        rally::moveLandingMarker(world(), rng.real(290, 725), rng.real(60, 560));
        auto& back = world().create<rally::VOR>(incoming->x, incoming->y);
        back.state = rng.choose({"CLEAR", "DROP", "DRIVE", "DRIVE2"});
        world().deactivate(*incoming);
    }

    // Where it stood when it served, and at what score.
    struct Serve {
        runtime::Vec2 at;
        int score;
    };
    std::vector<Serve> serves;

  private:
    void serve() {
        auto& v = values();
        serves.push_back({{x, y}, v.match.scorej});
        rally::moveLandingMarker(world(), v.match.scorej % 2 == 0 ? 420 : 600, 150);
        auto& s = world().create<rally::VOR>(x, y);
        s.state = "CLEAR_SERVE";
        v.match.serviceover = state::ServiceOver::None;
        stance_ = 0;
    }

    int stance_ = 0;
    int lastSeen_ = 0;
};

struct Game {
    int points = 0;
    bool eachPointOne = true;     // every landing added exactly one point
    bool winnerServes = true;     // the rally's winner served next
    bool placedForServes = true;  // both players stood on their places at each serve
    int longestRally = 0;         // frames between two points
    int endFlyers = 0;
    int resultButtons = 0;
    int buttonDelay = -1;  // frames from the end to the button
    state::Victory victory = state::Victory::Running;
};

// The server in its right court on an even score, the receiver across.
struct Places {
    runtime::Vec2 adv;
    runtime::Vec2 jo;
};
Places placesFor(bool userServes, int score) {
    const bool even = score % 2 == 0;
    const runtime::Vec2 jo{even ? 561.0 : 401.0, 864};
    if (userServes) return {{even ? 401.0 : 561.0, 288}, jo};
    return {{even ? 462.0 : 552.0, 370}, jo};
}

bool near(runtime::Vec2 a, double x, double y) {
    return std::abs(a.x - x) < 1e-6 && std::abs(a.y - y) < 1e-6;
}

Game play(int level, int skill, std::uint64_t seed) {
    MatchWorld m(seed);
    m.catalog.addKind(rally::JO::kKind, [] { return std::make_unique<CourtUser>(); });
    auto& v = m.values;
    v.opponentSetup.niveau_ADV = level;
    v.opponentSetup.Clear_ADV = v.opponentSetup.A_Drop = v.opponentSetup.A_Drive =
        v.opponentSetup.vitesse_ADV = v.opponentSetup.A_Stamina = skill;
    v.opponentSetup.ADV_Color = static_cast<int>(seed % 6) + 1;
    v.match.PointsMAX = 11;
    m.start(play::kSingleMatchScreen);
    Game game;
    int scorej = 0;
    int scoreadv = 0;
    int since = 0;
    int endedAt = -1;
    bool advServing = false;
    for (int frame = 0; frame < 150000; ++frame) {
        m.frame();
        ++since;
        if (endedAt < 0 && v.match.victory != state::Victory::Running) {
            endedAt = frame;
            game.victory = v.match.victory;
            ++game.points;
            game.longestRally = std::max(game.longestRally, since);
        }
        if (endedAt >= 0) {
            if (game.buttonDelay < 0 &&
                m.count("MATCH_Return_MenuMatch_Vict") + m.count("MATCH_Return_MenuMatch_Lost") >
                    0) {
                game.buttonDelay = frame - endedAt;
            }
            if (frame - endedAt > 200) break;
            continue;
        }
        const int gainedJ = v.match.scorej - scorej;
        const int gainedA = v.match.scoreadv - scoreadv;
        if (gainedJ != 0 || gainedA != 0) {
            if (gainedJ + gainedA != 1 || gainedJ < 0 || gainedA < 0) game.eachPointOne = false;
            const state::ServiceOver winner =
                gainedJ == 1 ? state::ServiceOver::UserServes : state::ServiceOver::OpponentServes;
            // The user stands a while; the opponent's stance clears the flag a frame later.
            if (v.match.serviceover != winner) game.winnerServes = false;
            ++game.points;
            game.longestRally = std::max(game.longestRally, since);
            since = 0;
            scorej = v.match.scorej;
            scoreadv = v.match.scoreadv;
        }
        const bool nowServing = m.adv()->is(rally::AdvState::ADV_BEGIN_SERV);
        if (nowServing && !advServing) {
            const Places places = placesFor(false, v.match.scoreadv);
            if (!near({m.adv()->x, m.adv()->y}, places.adv.x, places.adv.y)) {
                game.placedForServes = false;
            }
            const runtime::Object* user = m.find(rally::JO::kKind);
            if (!near({user->x, user->y}, places.jo.x, places.jo.y)) game.placedForServes = false;
        }
        advServing = nowServing;
    }
    auto* user = static_cast<CourtUser*>(m.find(rally::JO::kKind));
    for (const CourtUser::Serve& s : user->serves) {
        const Places places = placesFor(true, s.score);
        if (!near(s.at, places.jo.x, places.jo.y)) game.placedForServes = false;
    }
    game.endFlyers = m.count("Message_Victory0") + m.count("Message_Lose");
    game.resultButtons =
        m.count("MATCH_Return_MenuMatch_Vict") + m.count("MATCH_Return_MenuMatch_Lost");
    return game;
}

// Whole games on the single-match screen between the real opponent and a plain user: each
// rally scores one point, the winner serves from the right place, and the game ends once,
// with one flyer and one result button 30 frames later.
TEST(MatchGame, GamesAtEveryLevelPlayToTheirEnd) {
    for (int level = 1; level <= 4; ++level) {
        for (const int skill : {0, 300}) {
            const std::uint64_t seed = static_cast<std::uint64_t>(level * 10 + skill / 100);
            SCOPED_TRACE("level " + std::to_string(level) + " skill " + std::to_string(skill));
            const Game game = play(level, skill, seed);
            EXPECT_NE(game.victory, state::Victory::Running) << "the game never ended";
            EXPECT_GE(game.points, 11);
            EXPECT_TRUE(game.eachPointOne);
            EXPECT_TRUE(game.winnerServes);
            EXPECT_TRUE(game.placedForServes);
            EXPECT_LT(game.longestRally, 6000);
            EXPECT_EQ(game.endFlyers, 1);
            EXPECT_EQ(game.resultButtons, 1);
            EXPECT_EQ(game.buttonDelay, 30);
        }
    }
}

}  // namespace
