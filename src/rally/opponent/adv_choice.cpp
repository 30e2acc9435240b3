/*
 * Turns the opponent's situation into a choice, and a choice into the details of a stroke. Two
 * constant tables map the shuttle's height class, and on the marker the level too, to a rule that
 * apply() settles from coin, cell, faute and stamina. strokeFor() then finds the stroke's table
 * row, drawLane() and landingX() give its x, landingY() its depth and strokeProfile() its flight.
 * Nothing is kept here between calls: the caller owns the generator and the drawn lane.
 */
#include "rally/opponent/adv_choice.h"

#include <array>

#include "rally/player/stamina.h"

namespace rally {

namespace {

// A rule stands between table and choice because one table entry can lead to different choices;
// the situation settles which when apply() runs.
enum class Rule {
    Wait,
    Low,
    LateOrIdle,
    MiddleOnCoin1,
    DriveOrMiddle,
    SmashFront,
    SmashFrontFresh
};

struct LineRule {
    std::string_view heightClass;
    Rule rule;
};

// On the line of a drive: the early classes are struck at once, V1, V2 and V18 let pass.
constexpr std::array<LineRule, 10> kLineRules{{
    {"V3", Rule::DriveOrMiddle},
    {"V4", Rule::DriveOrMiddle},
    {"V5", Rule::DriveOrMiddle},
    {"V6", Rule::DriveOrMiddle},
    {"V7", Rule::DriveOrMiddle},
    {"V8", Rule::DriveOrMiddle},
    {"V28", Rule::DriveOrMiddle},
    {"V38", Rule::Low},
    {"Vsol", Rule::LateOrIdle},
    {"V18", Rule::Wait},
}};

struct MarkerRule {
    std::string_view heightClass;
    std::array<Rule, 4> byLevel;  // levels 1 to 4
};

// On the marker; every other class waits.
// clang-format off
constexpr std::array<MarkerRule, 4> kMarkerRules{{
    //         level 1              level 2               level 3                level 4
    {"V18",  {Rule::Wait,          Rule::Wait,           Rule::SmashFrontFresh, Rule::SmashFront}},
    {"V28",  {Rule::MiddleOnCoin1, Rule::DriveOrMiddle,  Rule::DriveOrMiddle,   Rule::DriveOrMiddle}},
    {"V38",  {Rule::Low,           Rule::Low,            Rule::Low,             Rule::Low}},
    {"Vsol", {Rule::LateOrIdle,    Rule::LateOrIdle,     Rule::LateOrIdle,      Rule::LateOrIdle}},
}};
// clang-format on

constexpr int kLastSmashCell = 6;

// The coin tests differ between rules. With coin 2, MiddleOnCoin1 waits because it wants exactly
// 1, while DriveOrMiddle plays Middle because it only asks whether coin is 0.
AdvChoice apply(Rule rule, const AdvSituation& s) {
    switch (rule) {
        case Rule::Wait:
            return AdvChoice::Wait;
        case Rule::Low:
            return AdvChoice::Low;
        case Rule::LateOrIdle:
            return s.faute == 0 ? AdvChoice::Late : AdvChoice::Idle;
        case Rule::MiddleOnCoin1:
            return s.coin == 1 ? AdvChoice::Middle : AdvChoice::Wait;
        case Rule::DriveOrMiddle:
            return s.coin == 0 ? AdvChoice::Drive : AdvChoice::Middle;
        case Rule::SmashFront:
            return s.cell <= kLastSmashCell ? AdvChoice::Smash : AdvChoice::Wait;
        // Adds coin and stamina to the cell test of SmashFront. From cell 4 with coin 0 a ratio of
        // exactly kSmashRatio still smashes; with coin 1 it waits whatever the stamina.
        case Rule::SmashFrontFresh:
            return s.cell <= kLastSmashCell && s.coin == 0 && s.staminaRatio >= kSmashRatio
                       ? AdvChoice::Smash
                       : AdvChoice::Wait;
    }
    return AdvChoice::Wait;
}

// Nothing is chosen out of reach or before the user's cell is known.
bool canChoose(const AdvSituation& s) {
    return s.inReach && s.cell >= 1 && s.cell <= 9;
}

}  // namespace

AdvChoice chooseOnLine(const AdvSituation& s) {
    if (!canChoose(s)) return AdvChoice::Wait;
    // A height class without a row falls out of the loop and waits, so a new class needs an entry
    // in kLineRules before it is struck here.
    for (const LineRule& r : kLineRules) {
        if (r.heightClass == s.heightClass) return apply(r.rule, s);
    }
    return AdvChoice::Wait;
}

AdvChoice chooseOnMarker(const AdvSituation& s) {
    const int level = advLevel(s.level);
    // Level 0 has no column in the table, so it must leave before the index level - 1 is formed. A
    // level of 7 is read as 4 and uses index 3.
    if (level == 0 || !canChoose(s)) return AdvChoice::Wait;
    for (const MarkerRule& r : kMarkerRules) {
        if (r.heightClass == s.heightClass) {
            return apply(r.byLevel[static_cast<std::size_t>(level - 1)], s);
        }
    }
    return AdvChoice::Wait;
}

const AdvStroke* strokeFor(AdvChoice choice) {
    switch (choice) {
        case AdvChoice::Smash:
            return &advStroke(AdvStrokeKind::Smash);
        case AdvChoice::Middle:
            return &advStroke(AdvStrokeKind::Middle);
        case AdvChoice::Low:
            return &advStroke(AdvStrokeKind::Low);
        case AdvChoice::Drive:
            return &advStroke(AdvStrokeKind::Drive);
        case AdvChoice::Wait:
        case AdvChoice::Late:
        case AdvChoice::Idle:
            return nullptr;
    }
    return nullptr;
}

bool drawLane(runtime::Rng& rng, AdvStrokeKind kind, int cell, double userX, int& iCoup) {
    if (cell < 1 || cell > 9) return false;
    const LaneRow& row = laneRow(cell);
    const LaneList& list = fastStroke(kind) ? row.fast : row.slow;
    if (list.count == 0) return false;
    // The count bounds the draw because unused places in the list hold 0. A smash from cell 7 has
    // two lanes, so the index is 0 or 1 and the lane 512 or 667.
    const int lane = list.lanes[static_cast<std::size_t>(rng.range(0, list.count - 1))];
    // The marker value -1 must not reach the landing x, so it is replaced by the user's x, cut to
    // a whole number: 420.7 becomes 420.
    iCoup = lane == kUserLane ? static_cast<int>(userX) : lane;
    return true;
}

double landingX(int cell, int iCoup) {
    if (cell < 1 || cell > 9) return iCoup;
    const int fixed = laneRow(cell).fixed;
    // A fixed lane overrides the draw: cell 2 gives 512 whatever iCoup holds. Where fixed is 0 the
    // result is iCoup, so drawLane() has to run first.
    return fixed != 0 ? fixed : iCoup;
}

double landingY(AdvStrokeKind kind, int cell, int coin, const AdvSkills& skills,
                const AdvBaseDepths& base) {
    const AdvStroke& stroke = advStroke(kind);
    const std::size_t group = frontOrSideCell(cell) ? 0 : backRowCell(cell) ? 2 : 1;
    AdvDepth depth = stroke.depth[group];
    // Settled before the switch so that only plain depths remain. A middle stroke from cell 5 with
    // coin 1, yDrop 790 and drop skill 40 lands at 790 - 20 = 770; with coin 0, yClear 1004 and
    // clear skill 60 it lands at 1034.
    if (depth == AdvDepth::DropOnCoinElseClear) {
        depth = coin == 1 ? AdvDepth::Drop : AdvDepth::Clear;
    }
    switch (depth) {
        case AdvDepth::Clear:
            return base.yClear + skills.clear / 2;
        case AdvDepth::LowLift:
            return base.yClear + skills.clear / 4;
        case AdvDepth::Drop:
            return base.yDrop - skills.drop / 2;
        case AdvDepth::Smash:
            return base.ySmash + skills.drive / 2;
        case AdvDepth::DropOnCoinElseClear:
            break;
    }
    return base.yClear;
}

std::string_view strokeProfile(AdvStrokeKind kind, int cell) {
    const AdvStroke& stroke = advStroke(kind);
    if (stroke.flat) return stroke.profile;
    return frontOrSideCell(cell) ? "CLEAR" : "DROP";
}

int drawRecovery(runtime::Rng& rng, int level, int current) {
    const RecoveryDraw& d = kRecoveryDraws[static_cast<std::size_t>(advLevel(level))];
    return d.draws ? rng.range(d.from, d.to) : current;
}

}  // namespace rally
