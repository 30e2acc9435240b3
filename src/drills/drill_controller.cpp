/*
 * Runs one drill from set-up to its end button. create() offers the host and the drill to the
 * world, clears the result values and builds the player, overlay, scoreboard, start spot and intro
 * panel. The landing code then adds to scoreIN and scoreOUT, and step() compares their sum with
 * PointsMAX. When the length is reached, end() moves the counts to i_In and i_Out for the result
 * overlay and puts up the button that closes the drill.
 */
#include "drills/drill_controller.h"

#include <string>
#include <string_view>

#include "drills/drill_results.h"
#include "drills/start_spot.h"
#include "rally/rally.h"

namespace drills {

namespace {

// The drill table spells these kinds as plain strings, so a class renamed on one side only stops
// the build here.
static_assert(kClearDrill.controller == GESTION_PRACTICE_CLEAR::kKind);
static_assert(kDropDrill.controller == GESTION_PRACTICE_DROP::kKind);
static_assert(kDriveDrill.controller == GESTION_PRACTICE_DRIVE::kKind);
static_assert(kServeDrill.controller == GESTION_PRACTICE_SERVE::kKind);

constexpr runtime::Color kCountInk{0, 0, 0, 255};

state::ServeCourt serveCourtOf(const Drill& drill) {
    return drill.kind == DrillKind::Serve ? state::ServeCourt::ByDrillSide
                                          : state::ServeCourt::AsSet;
}

// Keeps NB_LEVEL inside the four-entry level tables: -1 gives 0 and 4 gives 3.
std::size_t levelIndex(int level) {
    return static_cast<std::size_t>(level < 0               ? 0
                                    : level >= kDrillLevels ? kDrillLevels - 1
                                                            : level);
}

}  // namespace

// The drill is kept by reference and the scoreboard by pointer, so both must outlive the
// controller.
DrillController::DrillController(const Drill& drill, const char* scoreboard)
    : drill_(drill),
      scoreboard_(scoreboard),
      host_(drill.strokes, serveCourtOf(drill), drill.feeder) {}

void DrillController::create() {
    // First: the player and the touch controls ask the host's rules as they are made.
    state::offerRallyHost(*this, host_);
    // currentDrill() finds the running drill through this role.
    world().offer<const Drill>(*this, drill_);
    state::GameValues& v = values();
    depth = kCountLineDepth;

    v.practice.i_Out = 0;
    v.practice.i_In = 0;
    v.match.victory = state::Victory::Running;
    v.match.serviceover = state::ServiceOver::None;
    v.rally.st1 = 0;
    v.rally.fanion = 0;
    // An out call left by an earlier screen would sound over every shuttle of the drill.
    v.match.faute = 0;
    if (drill_.kind == DrillKind::Clear) v.userFatigue.speedPenalty = 0;
    if (drill_.kind == DrillKind::Serve) v.practice.loterie_Serve = world().rng().range(0, 1);

    const bool career = v.shell.DEMO == state::PlayMode::Career;
    v.match.PointsMAX = career ? kCareerShuttles : kQuickShuttles;
    world().create(career ? GEST_BONUS::kKind : GEST_BONUS_DEMO::kKind, x, y);

    const std::size_t level = levelIndex(v.practice.NB_LEVEL);
    const runtime::Vec2 at = drill_.playerAt[level];
    auto& jo = world().create<rally::JO>(at.x, at.y);
    if (drill_.kind == DrillKind::Serve) jo.state = rally::JoState::Idle;

    world().create(scoreboard_, kPracticeScoreboardAt.x, kPracticeScoreboardAt.y);
    world().create<SL>(kStartSpotX, drill_.spotAtStartY[level]);
    world().create(drill_.introPanel, kIntroPanelAt.x, kIntroPanelAt.y);
}

void DrillController::step() {
    const state::PracticeCounters& p = values().practice;
    // Every counted shuttle adds one, so the sum meets the length; a drill ends once.
    if (!ended_ && p.scoreIN + p.scoreOUT >= values().match.PointsMAX) end();
}

// Copies the counts before zeroing them. The zeroed sum can't end the drill again, because step()
// also checks ended_.
void DrillController::end() {
    state::GameValues& v = values();
    ended_ = true;
    v.practice.i_Out = v.practice.scoreOUT;
    v.practice.i_In = v.practice.scoreIN;
    v.match.serviceover = state::ServiceOver::None;
    // More misses than hits loses: of 5 shuttles, 3 out is a loss and 2 out a win. A tie would go
    // to the user.
    v.match.victory = v.practice.scoreOUT > v.practice.scoreIN ? state::Victory::OpponentWon
                                                               : state::Victory::UserWon;
    v.practice.scoreIN = 0;
    v.practice.scoreOUT = 0;
    if (!drill_.feeder.empty()) world().deactivateAll(drill_.feeder);
    // The last landing has brought the spot back.
    world().deactivateAll(SL::kKind);
    // The overlays tell a win from a loss by which of these buttons exists.
    const std::string_view button =
        v.match.victory == state::Victory::UserWon ? drill_.winButton : TRAIN_Lost::kKind;
    world().create(button, kEndButtonAt.x, kEndButtonAt.y);
}

int DrillController::shuttlesLeft() const {
    const state::GameValues& v = values();
    if (drill_.kind != DrillKind::Serve) return v.match.PointsMAX - v.practice.i_VO_Compteur;
    // end() has zeroed both counters, so the subtraction below would show the full length again.
    if (ended_) return 0;
    // Drops as serves are counted: 3 in and 2 out of 21 leave 16.
    return v.match.PointsMAX - (v.practice.scoreOUT + v.practice.scoreIN);
}

void DrillController::draw(runtime::Canvas& canvas) const {
    runtime::TextStyle style;
    style.font = "font8";
    style.color = kCountInk;
    style.align = runtime::Align::Left;
    canvas.text(kCountLineAt.x, kCountLineAt.y,
                std::string(kCountLineWords) + std::to_string(shuttlesLeft()), style);
}

}  // namespace drills
