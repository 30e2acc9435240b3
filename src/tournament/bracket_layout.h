#pragma once

#include <array>
#include <string_view>

#include "runtime/color.h"
#include "runtime/geometry.h"
#include "runtime/screen_size.h"
#include "state/values/tournament.h"

namespace tournament {

// The two screens that show the bracket: the first round's (TOURNOI_Init) and the rest's
// (TOURNOI). They differ only in the headings' places and the round-1 winners' names.
enum class BracketScreen { FirstRound, Later };

// The bracket stands behind the buttons and the trophy drawn on it.
constexpr double kBracketDepth = 100;

constexpr std::string_view kBracketFont = "font7";
constexpr std::string_view kCodeFont = "Font16";
constexpr runtime::Color kBracketInk{255, 255, 255, 255};
constexpr runtime::Color kTreeLine{128, 128, 128, 255};
constexpr double kTreeLineWidth = 1;

// The heading bar runs past the screen's right edge.
constexpr runtime::Rect kHeadingBar{0, 10, 1050, 35};
constexpr runtime::Color kHeadingBarColor{64, 64, 64, 255};

struct Heading {
    std::string_view text;
    runtime::Vec2 firstRound;
    runtime::Vec2 later;
};

constexpr std::array<Heading, 5> kHeadings{{
    {"ROUND 1", {90, 12}, {110, 15}},
    {"ROUND 2", {230, 12}, {240, 15}},
    {" QUARTER ", {350, 12}, {360, 15}},
    {" SEMI ", {530, 12}, {530, 15}},
    {"FINALS", {700, 15}, {700, 15}},
}};

constexpr runtime::Vec2 headingAt(const Heading& h, BracketScreen screen) {
    return screen == BracketScreen::FirstRound ? h.firstRound : h.later;
}

// The title block: the tier line, the Open's title (its x from the Open table) and the host
// flag.
constexpr runtime::Vec2 kTierTextAt{610, 55};
constexpr double kTitleY = 80;
constexpr double kTitleWrap = 300;
constexpr runtime::Vec2 kHostFlagAt{700, 120};

// Flags on the bracket: their small sub-image, shrunk.
constexpr double kBracketFlagFrame = 1;
constexpr double kBracketFlagScale = 0.4;

// Every name ends this far inside the screen's right edge: one that would run past it is
// drawn smaller, from its place.
constexpr double kNameRightEdge = runtime::kScreenWidth - 4;

// The entrants of TT, one per first-column slot, 20 px above its line.
constexpr double kEntrantStep = 38;
constexpr double kEntrantCodeX = 5;
constexpr double kEntrantNameX = 90;
constexpr double kEntrantTextY = 45;
constexpr runtime::Vec2 kEntrantFlagAt{66, 57};

// One column of slot lines; each pair of slots is joined by a connector at `right`. The
// tree's coordinates are pixels, both ends included: the round-1 lines take columns 0 to 200,
// the round-2 lines 201 to 350.
struct TreeColumn {
    int slots;
    double left;
    double right;
    double firstY;
    double step;

    constexpr double slotY(int k) const { return firstY + step * k; }
};

constexpr std::array<TreeColumn, 5> kTree{{
    {32, 0, 200, 65, 38},     // entrants (round 1)
    {16, 201, 350, 84, 76},   // round 2
    {8, 351, 500, 122, 152},  // quarter-finals
    {4, 501, 650, 198, 304},  // semi-finals
    {2, 651, 800, 350, 608},  // final
}};

// The champion's line runs back from the final's connector, between the two final slots.
struct ChampionLine {
    double from;
    double to;
    double y;
};
constexpr ChampionLine kChampionLine{800, 651, 654};

constexpr runtime::Vec2 kWinnerAt{550, 644};
constexpr std::string_view kWinnerText = "WINNER";
constexpr std::string_view kTrophyPicture = "Trophee";
constexpr runtime::Vec2 kTrophyAt{465, 600};
constexpr double kTrophyScale = 0.5;

// A round's rows of TAB_RESULT and the places of their decided winners: the k-th decided row
// takes the k-th place, `step` apart.
struct ResultGroup {
    int firstRow;
    int rows;
    runtime::Vec2 name;
    runtime::Vec2 flag;
    double step;
};

using ResultPlaces = std::array<ResultGroup, 5>;

constexpr ResultPlaces kLaterResults{{
    {0, 16, {275, 60}, {250, 72}, 75},     // round 1
    {16, 8, {425, 93}, {400, 103}, 150},   // round 2
    {24, 4, {578, 168}, {550, 178}, 300},  // quarter-finals
    {28, 2, {710, 318}, {685, 328}, 600},  // semi-finals
    {30, 1, {695, 594}, {670, 607}, 0},    // final
}};

// On the first round's screen the round-1 winners' names stand 5 px lower.
constexpr ResultPlaces kFirstRoundResults{{
    {0, 16, {275, 65}, {250, 72}, 75},
    kLaterResults[1],
    kLaterResults[2],
    kLaterResults[3],
    kLaterResults[4],
}};

constexpr const ResultPlaces& resultPlaces(BracketScreen screen) {
    return screen == BracketScreen::FirstRound ? kFirstRoundResults : kLaterResults;
}

constexpr bool groupsCoverTheResults(const ResultPlaces& places) {
    int next = 0;
    for (const ResultGroup& g : places) {
        if (g.firstRow != next) return false;
        next += g.rows;
    }
    return next == state::kBracketResults;
}
static_assert(groupsCoverTheResults(kLaterResults));
static_assert(groupsCoverTheResults(kFirstRoundResults));

}  // namespace tournament
