// The scripted user in a drill: it walks onto the start spot, returns each fed shuttle with
// the drill's own stroke onto the practice target, serves onto it in the serve drill, and
// keeps still once nothing is asked of it.
#include "game/autopilot_drill.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "drills/drill_kinds.h"
#include "drills/drills.h"
#include "drills/serve_judge.h"
#include "game/autopilot.h"
#include "play/scoreboards.h"
#include "rally/feedback/aim_cross.h"
#include "rally/player/jo.h"
#include "rally/player/reach.h"
#include "rally/shuttle/landing_marker.h"
#include "rally/shuttle/line_judge.h"
#include "rally/shuttle/shuttle.h"
#include "runtime/input.h"
#include "shell/input_record.h"
#include "state/game_object.h"
#include "support/host_stand_in.h"
#include "support/rally_world.h"

namespace {

using runtime::Vec2;

// Test pictures, centred on their place: the start spot is 120 x 60, a target 100 x 60.
constexpr const char* kSpotPicture = "Spot_Test";
constexpr const char* kTargetPicture = "Target_Test";
// Where the feeders stand: across the net, where a person would feed from.
constexpr Vec2 kFeederAt{511, 250};
// The serve drill's marker before a serve, and its serving places by side.
constexpr Vec2 kServeMarkerAt{503, 672};
constexpr std::array<Vec2, 2> kServeAt{{{561, 864}, {401, 864}}};

// What one test drill places when the player steps on its start spot.
struct SpotRules {
    std::string target;
    Vec2 targetAt;
    bool serve = false;
};

class TargetDouble : public state::GameObject {
  public:
    void create() override { picture = kTargetPicture; }
};

// Does what the real start spot does when the player steps on it: asks for a shuttle,
// places the target (in the serve drill puts the player in its serve stance) and leaves.
class SpotDouble : public state::GameObject {
  public:
    explicit SpotDouble(const SpotRules& rules) : rules_(rules) {}
    void create() override { picture = kSpotPicture; }
    void step() override {
        auto* jo = world().find<rally::JO>();
        if (jo == nullptr || !runtime::overlaps(jo->box(), box())) return;
        state::GameValues& v = values();
        v.practice.nb = 1;
        v.rally.fanion = 0;
        if (rules_.serve) {
            rally::moveLandingMarker(world(), kServeMarkerAt.x, kServeMarkerAt.y);
            const Vec2 at = kServeAt[v.practice.loterie_Serve == 0 ? 0 : 1];
            jo->x = at.x;
            jo->y = at.y;
            jo->state = rally::JoState::WaitServe;
        }
        world().create(rules_.target, rules_.targetAt.x, rules_.targetAt.y);
        world().destroy(*this);
    }

  private:
    const SpotRules& rules_;
};

// A drill court of the real player, shuttles, feeders, line judges and input record under a
// drill's host rules, with doubles for the start spot and the targets.
class DrillCourt : public testing_support::RallyWorld {
  public:
    DrillCourt(const drills::Drill& drill, int level, SpotRules rules, std::uint64_t seed)
        : RallyWorld("DRILL_COURT", nullptr, seed), rules_(std::move(rules)) {
        for (const auto& [name, p] : testing_support::pictureBook().pictures()) {
            ownPictures.addPicture(name, p.info, p.paint);
        }
        ownPictures.addPicture(kSpotPicture, {120, 60, {60, 30}, 1, {}}, nullptr);
        ownPictures.addPicture(kTargetPicture, {100, 60, {50, 30}, 1, {}}, nullptr);
        rally::registerPlayer(catalog);
        rally::registerShuttles(catalog);
        rally::registerReach(catalog);
        rally::registerLineJudges(catalog);
        drills::registerDrills(catalog, play::Scoreboard_Practice::kKind);
        catalog.addKind<shell::input>();
        testing_support::addHostStandIns(catalog, {drill.controller});
        catalog.addKind("SL", [this] { return std::make_unique<SpotDouble>(rules_); });
        for (const drills::TargetFamily* family : drills::kTargetFamilies) {
            for (std::string_view kind : family->targets) {
                catalog.addKind(std::string(kind), [] { return std::make_unique<TargetDouble>(); });
            }
        }
        values.practice.NB_LEVEL = level;
        const auto at = static_cast<std::size_t>(level);
        runtime::Screen screen{"DRILL_COURT", {}, nullptr};
        screen.objects.push_back({std::string(drill.controller), 0, 0});
        if (!drill.feeder.empty()) {
            screen.objects.push_back({std::string(drill.feeder), kFeederAt.x, kFeederAt.y});
        } else {
            screen.objects.push_back({drills::FAULT_Train_Serve::kKind, 0, 0});
        }
        screen.objects.push_back({rally::JO::kKind, drill.playerAt[at].x, drill.playerAt[at].y});
        screen.objects.push_back({rally::CF::kKind, 416, 192});
        screen.objects.push_back({rally::Hitbox_Circle::kKind, 0, 0});
        screen.objects.push_back({"OmbreJO", 0, 0});
        screen.objects.push_back({shell::input::kKind, 0, 0});
        screen.objects.push_back({"SL", drills::kStartSpotX, drill.spotAtStartY[at]});
        catalog.addScreen(screen);
        enter();
        rally::landingMarker(*world);
    }

    // One frame as the game runs it: the scripted user's keys, then the world.
    void play(game::Autopilot& pilot) {
        pilot.play(*world, input);
        input.beginFrame();
        world->frame(canvas);
    }
    int counted() const { return values.practice.scoreIN + values.practice.scoreOUT; }
    const rally::JO& jo() const { return *world->find<rally::JO>(); }

  private:
    SpotRules rules_;
};

// Keys by the host's strokes, as the drill's stroke buttons carry them.
constexpr std::array<std::pair<state::Strokes, int>, 3> kStrokeKeys{{
    {state::kStrokeClear, runtime::keys::W},
    {state::kStrokeDrop, runtime::keys::X},
    {state::kStrokeDrive, runtime::keys::C},
}};

struct DrillCase {
    const drills::Drill* drill;
    int level;
    std::string_view target;
    Vec2 targetAt;  // its first place by the start spot's lottery
};

const DrillCase kCases[] = {
    {&drills::kClearDrill, 0, "Target_Clear_Obj_Rk", {519, 140}},
    {&drills::kClearDrill, 1, "Target_Clear_Obj_Int", {577, 145}},
    {&drills::kClearDrill, 2, "Target_Clear_Obj_Adv", {606, 139}},
    {&drills::kClearDrill, 3, "Target_Clear_Obj_Exp", {375, 139}},
    {&drills::kDropDrill, 0, "Target_Drop_Obj_Rk", {509, 500}},
    {&drills::kDropDrill, 1, "Target_Drop_Obj_Int", {577, 500}},
    {&drills::kDropDrill, 2, "Target_Drop_Obj_Adv", {412, 500}},
    {&drills::kDropDrill, 3, "Target_Drop_Obj_Exp", {637, 500}},
    {&drills::kDriveDrill, 0, "Target_Drive_Obj_Rk", {519, 240}},
    {&drills::kDriveDrill, 1, "Target_Drive_Obj_Int", {577, 245}},
    {&drills::kDriveDrill, 2, "Target_Drive_Obj_Adv", {606, 239}},
    {&drills::kDriveDrill, 3, "Target_Drive_Obj_Exp", {506, 239}},
    {&drills::kServeDrill, 0, "Target_Serve_Obj_Rk", {374, 322}},
    {&drills::kServeDrill, 1, "Target_Serve_Obj_Int", {410, 322}},
    {&drills::kServeDrill, 2, "Target_Serve_Obj_Adv", {412, 266}},
    {&drills::kServeDrill, 3, "Target_Serve_Obj_Exp", {412, 266}},
};

constexpr int kShuttles = 5;
constexpr int kStrokeSkill = 100;
constexpr std::array<int, drills::kDrillLevels> kSpeedSkill{100, 150, 250, 350};
// Far more than five shuttles take: a walk, a feed, a flight and a landing each.
constexpr int kDrillFrames = kShuttles * 20 * 60;

TEST(AutopilotDrill, EveryDrillIsPlayedWithItsOwnStrokeAndMostlyOnTarget) {
    for (const DrillCase& c : kCases) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            const bool serve = c.drill->feeder.empty();
            DrillCourt court(*c.drill, c.level, {std::string(c.target), c.targetAt, serve}, seed);
            // The higher levels open to a career whose player has grown faster.
            state::Skills& xp = court.values.profile.XP;
            xp.Clear = xp.Drop = xp.Drive = xp.Serve = kStrokeSkill;
            xp.Speed = xp.Stamina = kSpeedSkill[static_cast<std::size_t>(c.level)];
            game::Autopilot pilot(seed, {.missChance = 0});
            const std::string what = std::string(c.drill->name) + " level " +
                                     std::to_string(c.level) + " seed " + std::to_string(seed);
            int frames = 0;
            for (; frames < kDrillFrames && court.counted() < kShuttles; ++frames) {
                court.play(pilot);
                for (const auto& [stroke, key] : kStrokeKeys) {
                    if ((c.drill->strokes & stroke) != 0) continue;
                    ASSERT_FALSE(court.input.keyHeld(key)) << what << ": a stroke not offered";
                }
            }
            EXPECT_EQ(court.counted(), kShuttles) << what << ": " << frames << " frames";
            EXPECT_GT(court.values.practice.scoreIN, kShuttles / 2) << what;
        }
    }
}

// The walk follows the pictures, not the places, from below the spot and from above it.
TEST(AutopilotDrill, TheWalkEndsWithThePlayerOnTheStartSpot) {
    for (const double spotY : {1030.0, 930.0, 800.0, 700.0}) {
        const drills::Drill& drill = drills::kClearDrill;
        DrillCourt court(drill, 0, {"Target_Clear_Obj_Rk", {519, 140}}, 1);
        court.world->find("SL")->y = spotY;
        game::Autopilot pilot(1);
        int frames = 0;
        for (; frames < 600 && court.values.practice.i_VO_Compteur == 0; ++frames) {
            court.play(pilot);
        }
        EXPECT_EQ(court.values.practice.i_VO_Compteur, 1) << "spot at y " << spotY;
    }
}

// On the result screen nothing stands to be walked to or returned: no key goes down.
TEST(AutopilotDrill, NothingIsPressedOnceTheDrillHasEnded) {
    for (const state::Victory end :
         {state::Victory::UserWon, state::Victory::OpponentWon, state::Victory::Running}) {
        DrillCourt court(drills::kDriveDrill, 0, {"Target_Drive_Obj_Rk", {519, 240}}, 1);
        court.world->deactivate(*court.world->find("SL"));
        court.values.match.victory = end;
        game::Autopilot pilot(1);
        const Vec2 at{court.jo().x, court.jo().y};
        for (int f = 0; f < 300; ++f) {
            court.play(pilot);
            for (int key :
                 {runtime::keys::Left, runtime::keys::Up, runtime::keys::Right, runtime::keys::Down,
                  runtime::keys::W, runtime::keys::X, runtime::keys::C}) {
                ASSERT_FALSE(court.input.keyHeld(key)) << "frame " << f;
            }
        }
        EXPECT_EQ(court.jo().x, at.x);
        EXPECT_EQ(court.jo().y, at.y);
    }
}

TEST(AutopilotDrill, TheTargetIsReadFromWhicheverFamilyStands) {
    for (const drills::TargetFamily* family : drills::kTargetFamilies) {
        for (std::string_view kind : family->targets) {
            DrillCourt court(drills::kServeDrill, 0, {"Target_Serve_Obj_Rk", {374, 322}}, 1);
            EXPECT_FALSE(game::practiceTarget(*court.world)) << kind;
            court.world->create(kind, 600, 200);
            const auto target = game::practiceTarget(*court.world);
            ASSERT_TRUE(target) << kind;
            EXPECT_EQ(target->x, 600) << kind;
            EXPECT_EQ(target->y, 200) << kind;
        }
    }
}

}  // namespace
