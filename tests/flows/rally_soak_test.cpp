// Whole games on the single match screen between the scripted user and opponents of every
// level, weak and strong: every rally ends within a bound with exactly one point, the score
// only rises, the rally's winner serves next, and a seed repeats a run exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/session.h"
#include "play/match_rules.h"
#include "play/match_screens.h"
#include "rally/game_end.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/line_judge.h"
#include "rally/shuttle/shuttle.h"
#include "runtime/null_canvas.h"
#include "support/harness.h"

namespace {

using state::ServiceOver;
using state::Victory;

// A minute of play: far more than any rally lasts.
constexpr int kRallyFrames = 60 * 60;
// From a point to the next serve: the landing, the placing, the server's stance and aim.
constexpr int kServeFrames = 15 * 60;
// Past this, a game that has not ended is a fault of its own.
constexpr int kGameFrames = 40 * 60 * 60;

struct Sides {
    int level;      // the opponent's play level
    int skill;      // every skill of the opponent
    int userSkill;  // every skill of the user's side
};

// Watches a match after every frame and writes down whatever breaks the rules of a rally.
class Referee {
  public:
    explicit Referee(int pointsMax) : pointsMax_(pointsMax) {}

    void watch(game::Session& s) {
        const runtime::World& w = s.world();
        const state::GameValues& v = s.values();
        ++frame_;
        const Victory scorer = pointScorer(v);
        if (scorer != Victory::Running) point(v, scorer);
        for (const char* kind : {rally::VO::kKind, rally::VOR::kKind}) {
            for (const runtime::Object* o : w.all(kind)) {
                if (seen_.insert(o->id()).second)
                    shuttle(w, static_cast<const rally::Shuttle&>(*o));
            }
        }
        if (inRally_) {
            if (++rallyFrames_ == kRallyFrames) fault("a rally went on for a minute");
        } else if (!over_ && ++waitFrames_ == kServeFrames + kIntro) {
            fault("no serve came after the point");
        }
        scorej_ = v.match.scorej;
        scoreadv_ = v.match.scoreadv;
        victory_ = v.match.victory;
    }

    bool over() const { return over_; }
    const std::vector<std::string>& faults() const { return faults_; }
    int rallies = 0;
    int userPoints = 0;
    int longestRally = 0;
    int userServes = 0;
    int userReturns = 0;  // the user's strokes after the serve
    int returnsIn = 0;    // ... that the line judge calls in

  private:
    static constexpr int kIntro = play::kIntroFrames;

    // Who won a point in this frame: UserWon, OpponentWon, or Running for nobody.
    Victory pointScorer(const state::GameValues& v) {
        // The winning point clears the scores in the frame that scores it.
        if (victory_ == Victory::Running && v.match.victory != Victory::Running) {
            const int j = scorej_ + (v.match.victory == Victory::UserWon ? 1 : 0);
            const int a = scoreadv_ + (v.match.victory == Victory::OpponentWon ? 1 : 0);
            if (rally::gameWinner(j, a, pointsMax_) != v.match.victory) {
                fault("the game ended at " + score(scorej_, scoreadv_));
            }
            if (v.match.scorej != 0 || v.match.scoreadv != 0)
                fault("the scores stood after the game");
            over_ = true;
            return v.match.victory;
        }
        if (v.match.scorej == scorej_ && v.match.scoreadv == scoreadv_) return Victory::Running;
        const int dj = v.match.scorej - scorej_;
        const int da = v.match.scoreadv - scoreadv_;
        if (!((dj == 1 && da == 0) || (dj == 0 && da == 1))) {
            fault("the score went from " + score(scorej_, scoreadv_) + " to " +
                  score(v.match.scorej, v.match.scoreadv));
            return Victory::Running;
        }
        return dj == 1 ? Victory::UserWon : Victory::OpponentWon;
    }

    void point(const state::GameValues& v, Victory scorer) {
        if (!inRally_) fault("a point without a rally");
        ++rallies;
        if (scorer == Victory::UserWon) ++userPoints;
        longestRally = std::max(longestRally, rallyFrames_);
        inRally_ = false;
        waitFrames_ = kIntro;
        // The server may take its stance in the very frame of the point, and clear it.
        const ServiceOver next =
            scorer == Victory::UserWon ? ServiceOver::UserServes : ServiceOver::OpponentServes;
        if (!over_ && v.match.serviceover != ServiceOver::None && v.match.serviceover != next) {
            fault("the loser of a rally was given the serve");
        }
        nextServer_ = next;
    }

    void shuttle(const runtime::World& w, const rally::Shuttle& s) {
        const bool user = s.returned();
        const state::GameValues& v = w.values<state::GameValues>();
        if (inRally_) {
            if (user) {
                ++userReturns;
                if (calledIn(w, s, v.match.scorej)) ++returnsIn;
            }
            return;
        }
        // The first shuttle after a point is the serve.
        const ServiceOver server = user ? ServiceOver::UserServes : ServiceOver::OpponentServes;
        if (nextServer_ != ServiceOver::None && server != nextServer_) {
            fault("the loser of a rally served");
        }
        if (user) {
            ++userServes;
            if (!calledIn(w, s, v.match.scorej)) fault("the scripted user served out");
        }
        inRally_ = true;
        rallyFrames_ = 0;
    }

    // The striker puts the marker on its aim point as it creates the shuttle.
    static bool calledIn(const runtime::World& w, const rally::Shuttle& s, int serverScore) {
        const auto zone =
            rally::callZone(w.values<state::GameValues>(), s.returned(), s.state, serverScore);
        const rally::CO* marker = w.find<rally::CO>();
        return zone && marker != nullptr && zone->contains(marker->x, marker->y);
    }

    static std::string score(int j, int a) { return std::to_string(j) + "-" + std::to_string(a); }

    void fault(const std::string& what) {
        std::ostringstream s;
        s << "frame " << frame_ << ", " << score(scorej_, scoreadv_) << ": " << what;
        faults_.push_back(s.str());
    }

    int pointsMax_;
    int frame_ = 0;
    int scorej_ = 0;
    int scoreadv_ = 0;
    Victory victory_ = Victory::Running;
    bool over_ = false;
    bool inRally_ = false;
    int rallyFrames_ = 0;
    int waitFrames_ = 0;
    ServiceOver nextServer_ = ServiceOver::None;  // unknown until the first point
    std::set<int> seen_;
    std::vector<std::string> faults_;
};

// A quick-play game on the real single match screen, with the scripted user at the keys.
class SoakMatch {
  public:
    explicit SoakMatch(std::uint64_t seed) : session_(options(seed, folder_.path())) {}

    // Plays one game to `pointsMax` against the opponent; the referee's notes.
    Referee play(const Sides& o, int pointsMax) {
        state::GameValues& v = session_.values();
        v.shell.DEMO = state::PlayMode::QuickPlay;
        v.match.PointsMAX = pointsMax;
        v.opponentSetup.niveau_ADV = o.level;
        v.opponentSetup.Clear_ADV = v.opponentSetup.A_Drop = v.opponentSetup.A_Drive =
            v.opponentSetup.vitesse_ADV = v.opponentSetup.A_Stamina = o.skill;
        v.profile.XP.Clear = v.profile.XP.Drop = v.profile.XP.Drive = v.profile.XP.Serve =
            v.profile.XP.Speed = v.profile.XP.Stamina = o.userSkill;
        v.profile.JO_Color = 1;
        session_.world().enter(play::kSingleMatchScreen);
        Referee referee(pointsMax);
        for (int f = 0; f < kGameFrames && !referee.over(); ++f) {
            session_.step(canvas_);
            referee.watch(session_);
        }
        return referee;
    }

    game::Session& session() { return session_; }

    // FNV-1a over the dump: every game-wide value and every object in play.
    std::uint64_t stateHash() const {
        std::uint64_t h = 14695981039346656037ull;
        for (const char c : session_.dump().dump()) {
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        return h;
    }

  private:
    static game::SessionOptions options(std::uint64_t seed, const std::string& folder) {
        game::SessionOptions o;
        o.seed = seed;
        o.saveFolder = folder;
        o.autopilot = true;
        return o;
    }

    testing_support::TempFolder folder_;
    game::Session session_;
    runtime::NullCanvas canvas_{&session_.assets()};
};

class RallySoak : public ::testing::TestWithParam<int> {};

TEST_P(RallySoak, EveryRallyEndsWithOnePointAndItsWinnerServes) {
    const int level = GetParam();
    SoakMatch match(static_cast<std::uint64_t>(100 + level));
    int rallies = 0;
    int returns = 0;
    int returnsIn = 0;
    for (const int skill : {0, 150, 300}) {
        const Referee r = match.play({level, skill, skill}, 11);
        const std::string who =
            "level " + std::to_string(level) + ", skill " + std::to_string(skill);
        EXPECT_TRUE(r.over()) << who << ": the game never ended";
        for (const std::string& f : r.faults()) ADD_FAILURE() << who << ": " << f;
        // A game to 11 takes at least 11 rallies, and the winning one is counted too.
        EXPECT_GE(r.rallies, 11) << who;
        EXPECT_LT(r.longestRally, kRallyFrames) << who;
        rallies += r.rallies;
        returns += r.userReturns;
        returnsIn += r.returnsIn;
    }
    // The scripted user really plays: it returns shots, and most of them land in.
    EXPECT_GT(returns, rallies / 2) << "level " << level;
    EXPECT_GT(returnsIn * 4, returns * 3) << "level " << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, RallySoak, ::testing::Values(1, 2, 3, 4),
                         [](const auto& p) { return "Level" + std::to_string(p.param); });

// A strong user beats a weak opponent, and a weak user loses to a strong one.
TEST(RallySoakBalance, LevelsAndSkillsTell) {
    SoakMatch match(7);
    const Referee easy = match.play({1, 0, 300}, 11);
    const Referee hard = match.play({4, 300, 0}, 11);
    EXPECT_GT(easy.userPoints * 2, easy.rallies);
    EXPECT_LT(hard.userPoints * 2, hard.rallies);
}

TEST(RallySoakRepeat, TheSameSeedGivesTheSameFinalState) {
    auto run = [](std::uint64_t seed) {
        SoakMatch match(seed);
        const Referee r = match.play({3, 150, 150}, 5);
        EXPECT_TRUE(r.over());
        return match.stateHash();
    };
    const std::uint64_t first = run(21);
    EXPECT_EQ(first, run(21));
    EXPECT_NE(first, run(22));
}

}  // namespace
