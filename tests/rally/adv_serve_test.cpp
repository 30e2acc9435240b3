#include "rally/opponent/adv_serve.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "adv_court.h"
#include "rally/opponent/adv.h"
#include "rally/shuttle/line_judge.h"
#include "rally/shuttle/shuttle.h"

using state::code;

namespace {

using adv_testing::AdvCourt;
using rally::AdvState;

// Every serve, at every score, skill and offset, lands strictly inside the zone the line
// judge holds the opponent's serve to.
TEST(AdvServe, EveryServeLandsInsideTheJudgedZone) {
    state::GameValues v;
    rally::setCourtLines(v);
    for (int skill = 0; skill <= 300; skill += 10) {
        v.opponentSetup.Clear_ADV = skill;
        v.opponentSetup.A_Drop = skill;
        for (int score : {0, 1, 2, 21, 29, 30}) {
            v.match.scoreadv = score;
            for (bool longServe : {true, false}) {
                for (int sx = 0; sx <= rally::kServeXSpread; sx += 5) {
                    for (int sy = 0; sy <= rally::kServeYSpread; ++sy) {
                        const rally::ServeLanding l = rally::serveLanding(v, longServe, sx, sy);
                        const std::optional<rally::Zone> zone =
                            rally::callZone(v, false, l.profile, score);
                        ASSERT_TRUE(zone.has_value()) << l.profile;
                        ASSERT_TRUE(zone->contains(l.at.x, l.at.y))
                            << (longServe ? "long" : "short") << " skill " << skill << " score "
                            << score << " at " << l.at.x << ", " << l.at.y;
                    }
                }
            }
        }
    }
}

struct ServeCase {
    bool longServe;
    int skill;  // Clear_ADV for the long serve, A_Drop for the short
    int servY;
    double y;
    const char* profile;
};

// The long serve reaches as deep as the clear skill allows, short of the back line; the
// short serve comes nearer the net with the drop skill and flies by its depth.
const ServeCase kServes[] = {
    {true, 0, 0, 1004, "CLEAR_SERVE"},   {true, 100, 25, 1079, "CLEAR_SERVE"},
    {true, 300, 0, 1121, "CLEAR_SERVE"}, {true, 300, 25, 1146, "CLEAR_SERVE"},
    {false, 300, 0, 768, "DROP_SERVE"},  {false, 84, 0, 876, "DROP_SERVE"},
    {false, 34, 0, 901, "DROP_SERVE"},   {false, 33, 0, 901.5, "MID_SERVE"},
    {false, 0, 25, 943, "MID_SERVE"},
};

TEST(AdvServe, DepthAndFlightBySkill) {
    state::GameValues v;
    for (const ServeCase& c : kServes) {
        v.opponentSetup.Clear_ADV = c.skill;
        v.opponentSetup.A_Drop = c.skill;
        const rally::ServeLanding l = rally::serveLanding(v, c.longServe, 100, c.servY);
        EXPECT_DOUBLE_EQ(l.at.y, c.y) << c.skill;
        EXPECT_EQ(l.profile, c.profile) << c.skill;
    }
}

TEST(AdvServe, TheOffsetSpreadsTheServeAcrossTheDiagonalBox) {
    state::GameValues v;
    v.match.scoreadv = 4;  // even: the box right of the centre line
    EXPECT_DOUBLE_EQ(rally::serveLanding(v, true, 0, 0).at.x, 511 + rally::kServeMargin);
    EXPECT_DOUBLE_EQ(rally::serveLanding(v, true, 225, 0).at.x, 705 - rally::kServeMargin);
    v.match.scoreadv = 7;
    EXPECT_DOUBLE_EQ(rally::serveLanding(v, false, 0, 0).at.x, 309 + rally::kServeMargin);
    EXPECT_DOUBLE_EQ(rally::serveLanding(v, false, 225, 0).at.x, 511 - rally::kServeMargin);
}

// Runs the opponent's serve from its stance to the strike on a court where the user stands.
struct ServeRun {
    int stanceFrames = -1;  // from the stance to the strike
    std::string profile;
    int sounds = 0;  // stroke sounds played on the frame of the strike
    int faute = -1;
};

ServeRun serveOnce(AdvCourt& court) {
    ServeRun run;
    court.user().returns = false;
    court.values.match.serviceover = state::ServiceOver::OpponentServes;
    for (int i = 0; i < 200 && !court.world->exists(rally::VO::kKind); ++i) {
        court.sound.clear();
        court.frame();
        if (court.adv().is(AdvState::ADV_BEGIN_SERV) && run.stanceFrames < 0) run.stanceFrames = 0;
        if (run.stanceFrames >= 0) ++run.stanceFrames;
    }
    if (auto* serve = court.world->find<rally::VO>()) run.profile = serve->state;
    for (const std::string& s : court.sound.played()) {
        if (s.rfind("Snd_", 0) == 0 && s != "Snd_FautMan") ++run.sounds;
    }
    court.frame();  // the line judge calls the serve
    run.faute = court.values.match.faute;
    return run;
}

TEST(AdvServe, TheServeChainTakesItsStanceAndWindUpAndIsCalledIn) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        AdvCourt court(seed);
        court.values.opponentSetup.Clear_ADV = 300;
        court.values.opponentSetup.A_Drop = static_cast<int>(seed % 4) * 100;
        court.values.match.scoreadv = static_cast<int>(seed % 3);
        court.enter();
        const ServeRun run = serveOnce(court);
        // The idle frame that takes the stance, the 60 stance frames and the one that sees
        // the timer out, the choice, the 40 wind-up frames and the one that sees it out, and
        // the strike.
        EXPECT_EQ(run.stanceFrames, 1 + 61 + 1 + 41 + 1) << seed;
        EXPECT_FALSE(run.profile.empty());
        EXPECT_EQ(run.sounds, 1) << run.profile << " seed " << seed;
        EXPECT_EQ(run.faute, 0) << run.profile << " seed " << seed;
        EXPECT_EQ(code(court.values.match.serviceover), 0);
    }
}

TEST(AdvServe, TheStanceShowsTheServeMarkerOnce) {
    AdvCourt court;
    court.enter();
    court.user().returns = false;
    court.values.match.serviceover = state::ServiceOver::OpponentServes;
    court.frame(5);
    EXPECT_TRUE(court.adv().is(AdvState::ADV_BEGIN_SERV));
    EXPECT_EQ(court.world->count("Message_Service_Haut"), 1);
    EXPECT_EQ(court.world->find("Message_Service_Haut")->y, court.adv().y + 150);
}

}  // namespace
