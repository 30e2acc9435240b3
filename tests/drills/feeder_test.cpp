// The drills' feeders: one shuttle per feed request, to a landing point drawn by level from
// the feeder's table, with the feeder's sound; a seeded run draws the same points again.
#include "drills/feeder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drills/drills.h"
#include "drills/feeder_tables.h"
#include "play/scoreboards.h"
#include "rally/shuttle/shuttle.h"
#include "support/rally_world.h"

namespace {

constexpr runtime::Vec2 kFeederPlace{507, 300};

// A drill court with one feeder standing at the far end.
class FeederWorld : public testing_support::RallyWorld {
  public:
    // The kinds and the screen must be in the catalog before enter() and create() use them. `kind`
    // has to name a feeder, since the created object is cast to drills::Feeder unchecked.
    FeederWorld(std::string_view kind, int level, std::uint64_t seed = 1)
        : RallyWorld("DRILL", nullptr, seed) {
        rally::registerShuttles(catalog);
        drills::registerDrills(catalog, play::Scoreboard_Practice::kKind);
        catalog.addScreen({"DRILL", {}, nullptr});
        enter();
        values.practice.NB_LEVEL = level;
        feeder = static_cast<drills::Feeder*>(&world->create(kind, kFeederPlace.x, kFeederPlace.y));
    }

    // One request served; the shuttle is taken away so the next feed starts clean.
    runtime::Vec2 feed() {
        // Setting nb is the whole request: the next frame serves it and clears it, so each call
        // must set it again.
        values.practice.nb = 1;
        frame();
        for (runtime::Object* shuttle : world->all(rally::VO::kKind)) world->destroy(*shuttle);
        // The marker stays at the drawn landing point after the shuttle is gone, which is why the
        // point is read from it.
        return {marker().x, marker().y};
    }

    drills::Feeder* feeder = nullptr;
};

std::string what(std::string_view kind, int level) {
    return std::string(kind) + " level " + std::to_string(level);
}

using Points = std::set<std::pair<double, double>>;

// A set keeps distinct points only, so it shows where a level sends but not how often.
struct LevelPoints {
    std::string_view kind;
    int level;
    Points points;  // every point the level sends to, and no other
};

// The drive's level 1 favours one of its points, which cannot be seen here; the test of the back
// line checks that share.
const LevelPoints kLevelPoints[] = {
    {"LANCEUR_DRIVE", 0, {{507, 1060}, {507, 1080}}},
    {"LANCEUR_DRIVE", 1, {{507, 1060}, {507, 1080}, {507, 1150}}},
    {"LANCEUR_DRIVE", 2, {{507, 1150}, {487, 1150}, {387, 1150}}},
    {"LANCEUR_DRIVE", 3, {{387, 1150}, {317, 1150}, {627, 1150}, {692, 1150}}},
    {"LANCEUR_DROP", 0, {{343, 650}, {520, 650}, {663, 650}}},
    {"LANCEUR_DROP", 1, {{343, 1000}, {520, 1000}, {663, 1000}}},
    {"LANCEUR_DROP", 2, {{663, 650}, {343, 1000}, {520, 1000}, {663, 1000}}},
    {"LANCEUR_DROP", 3, {{520, 1000}, {663, 1000}}},
};

// A pair brings the ordering std::set needs and the equality the comparisons use.
std::pair<double, double> at(runtime::Vec2 p) {
    return {p.x, p.y};
}

TEST(Feeder, EachLevelSendsToEveryPointOfItsRangeAndNowhereElse) {
    for (const LevelPoints& row : kLevelPoints) {
        FeederWorld w(row.kind, row.level);
        Points landed;
        // No level listed has more than four points, so 300 draws leave hardly any chance of
        // missing one. The default seed makes the outcome the same on each run.
        for (int i = 0; i < 300; ++i) landed.insert(at(w.feed()));
        EXPECT_EQ(landed, row.points) << what(row.kind, row.level);
    }
}

TEST(Feeder, DriveLevelOneSendsToTheBackLineTwiceAsOften) {
    FeederWorld w("LANCEUR_DRIVE", 1);
    int backLine = 0;
    int shorter = 0;
    // The y tells the level's three points apart: 1150 is due half of the feeds, 1060 and 1080 a
    // quarter each. Over 4000 feeds the standard deviation is about 32 for the half and 27 for a
    // quarter, so margins of 200 and 150 are more than five deviations wide.
    for (int i = 0; i < 4000; ++i) {
        const runtime::Vec2 p = w.feed();
        if (p.y == 1150) ++backLine;
        if (p.y == 1060) ++shorter;
    }
    // 2000 and 1000 expected; the bounds are far outside the draw's spread.
    EXPECT_GT(backLine, 1800);
    EXPECT_LT(backLine, 2200);
    EXPECT_GT(shorter, 850);
    EXPECT_LT(shorter, 1150);
}

// The user's half, inside its lines: between the side lines, past the net, short of the back
// line.
bool onUsersHalf(runtime::Vec2 p) {
    // Strict on all four sides, so a point exactly on a line does not count as inside.
    return p.x > 309 && p.x < 705 && p.y > 597 && p.y < 1154;
}

TEST(Feeder, ClearFeedsLandOnTheUsersHalfSpreadingWiderWithTheLevel) {
    // Below any real spread, so level 0 passes whatever its width; from then on each level must be
    // strictly wider than the one before.
    double lastSpread = -1;
    for (int level = 0; level < drills::kDrillLevels; ++level) {
        FeederWorld w("LANCEUR_CLEAR", level);
        // Start values beyond any court position, so the first feed replaces both.
        double left = 1e9;
        double right = -1e9;
        for (int i = 0; i < 300; ++i) {
            const runtime::Vec2 p = w.feed();
            EXPECT_TRUE(onUsersHalf(p)) << what("LANCEUR_CLEAR", level) << " " << p.x << "," << p.y;
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
        EXPECT_GT(right - left, lastSpread) << what("LANCEUR_CLEAR", level);
        lastSpread = right - left;
    }
}

TEST(Feeder, ASeededRunFeedsTheSamePointsAgain) {
    for (const drills::FeederTable* table : drills::kFeeders) {
        auto run = [&](std::uint64_t seed) {
            FeederWorld w(table->kind, 3, seed);
            std::vector<std::pair<double, double>> points;
            for (int i = 0; i < 40; ++i) points.push_back(at(w.feed()));
            return points;
        };
        EXPECT_EQ(run(5), run(5)) << table->kind;
        // Needed beside the check above: a feeder that ignored the seed would repeat itself too,
        // but would also give the same 40 points for seeds 5 and 6.
        EXPECT_NE(run(5), run(6)) << table->kind;
    }
}

struct FeedSound {
    std::string_view kind;
    std::string_view sound;
};

// The drop feeder's sound is Snd_Drive, while the drive and clear feeders share Snd_Clear.
const FeedSound kSounds[] = {
    {"LANCEUR_DRIVE", "Snd_Clear"}, {"LANCEUR_DROP", "Snd_Drive"}, {"LANCEUR_CLEAR", "Snd_Clear"}};

TEST(Feeder, OneRequestSendsOneHighShuttleFromTheFeederWithItsSound) {
    for (const FeedSound& row : kSounds) {
        FeederWorld w(row.kind, 0);
        // Leftovers, as from an earlier drill. create() is then called directly to show that it
        // clears both the feed counter and the waiting request; an uncleared request would send a
        // shuttle in the idle frames below.
        w.values.practice.i_VO_Compteur = 7;
        w.values.practice.nb = 1;
        w.feeder->create();
        EXPECT_EQ(w.values.practice.i_VO_Compteur, 0) << row.kind;
        EXPECT_EQ(w.values.practice.nb, 0) << row.kind;
        EXPECT_EQ(w.count("CO"), 1) << row.kind;
        w.frame(5);
        EXPECT_EQ(w.count("VO"), 0) << row.kind << ": no request, no feed";

        w.values.practice.nb = 1;
        w.frame();
        ASSERT_EQ(w.count("VO"), 1) << row.kind;
        const auto* shuttle = static_cast<const rally::Shuttle*>(w.world->find("VO"));
        EXPECT_EQ(shuttle->state, "CLEAR_SERVE") << row.kind;
        // The shuttle must start from the feeder's own place, not from the landing point or the
        // player.
        EXPECT_EQ(shuttle->start.x, kFeederPlace.x) << row.kind;
        EXPECT_EQ(shuttle->start.y, kFeederPlace.y) << row.kind;
        EXPECT_EQ(w.values.practice.nb, 0) << row.kind;
        EXPECT_EQ(w.values.practice.i_VO_Compteur, 1) << row.kind;
        // The full list is compared, so a sound played during the five idle frames would fail here
        // as well.
        EXPECT_EQ(w.sound.played(), std::vector<std::string>{std::string(row.sound)}) << row.kind;

        // The request was used up by the first feed, so further frames must add no shuttle, count
        // or sound.
        w.frame(5);
        EXPECT_EQ(w.count("VO"), 1) << row.kind << ": one feed per request";
        EXPECT_EQ(w.values.practice.i_VO_Compteur, 1) << row.kind;
        EXPECT_EQ(w.sound.played().size(), 1u) << row.kind;
    }
}

}  // namespace
