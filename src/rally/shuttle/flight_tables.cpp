/*
 * Holds the flight profiles of both shuttle kinds as tables and turns one into a list of steps.
 * Shuttle::step first asks findHold for a returned shuttle, then findFlight, and passes the result
 * to flightRows, which reads one column of kHigh or kLow and applies that flight's differences.
 * The shuttle takes the last row whose threshold it has passed, so rows must stay in rising order.
 * The tables are constant, and the pointers handed out stay valid for the whole run.
 */
#include "rally/shuttle/flight_tables.h"

#include <algorithm>

namespace rally {

namespace {

using C = FlightCell;
// A dash is told by its empty class, not by its zeros: the rows at 99 also have speed 0, but their
// class makes them real rows that stop the shuttle.
constexpr C dash{};

// One threshold with the cell of each high flight. At progress 0.60 on the high arc, the row at 55
// is passed and the one at 70 is not, so the shuttle has scale 3, speed 15 and class V3.
struct HighRow {
    int t;
    C highArc;
    C midServe;
};

// High arc and mid serve (initial class V1).
// clang-format off
constexpr std::array<HighRow, 28> kHigh{{
    // t   high arc                mid serve
    {15, {1, 30, "V1"},         {1, 30, "V1"}},
    {20, {1, 30, "V2"},         {1, 30, "V2"}},
    {25, {1.25, 30, "V2"},      {1.1, 30, "V2"}},
    {28, {1.5, 25, "V3"},       {1.3, 25, "V3"}},
    {32, {1.75, 25, "V3"},      {1.4, 25, "V3"}},
    {37, {2, 25, "V3"},         {1.5, 25, "V3"}},
    {42, {2.25, 25, "V3"},      {1.6, 25, "V3"}},
    {46, {2.5, 25, "V3"},       {1.8, 25, "V3"}},
    {50, {2.75, 20, "V3"},      {1.9, 20, "V3"}},
    {53, {3, 20, "V3"},         {2, 20, "V3"}},
    {55, {3, 15, "V3"},         {2, 15, "V3"}},
    {70, {3, 4.5, "V4"},        {2, 4.5, "V4"}},
    {74, {3, 4.5, "V4"},        {2, 4.5, "V4"}},
    {76, {3, 4.5, "V5"},        {2, 4.5, "V5"}},
    {78, {2.75, 2.5, "V5"},     {1.9, 2.5, "V5"}},
    {80, {2.6, 2.5, "V6"},      {1.8, 2.5, "V6"}},
    {82, {2.4, 3.5, "V6"},      {1.6, 3.5, "V6"}},
    {84, {2, 3.5, "V7"},        {1.5, 3.5, "V7"}},
    {86, {1.8, 3.5, "V7"},      {1.4, 3.5, "V7"}},
    {87, {1.8, 2.5, "V18"},     {1.3, 2.5, "V8"}},
    {90, {1.7, 2.5, "V18"},     {1.2, 2.5, "V8"}},
    {91, {1.6, 1.5, "V28"},     {1.2, 1.5, "V28"}},
    {94, {1.5, 1.5, "V28"},     {1.2, 1.5, "V28"}},
    {95, {1.3, 1.5, "V28"},     {1.1, 1.5, "V28"}},
    {96, {1.1, 1.5, "V38"},     {1.1, 1.5, "V38"}},
    {97, {0.9, 1.5, "V38"},     {0.9, 1.5, "V38"}},
    {98, {0.8, 1.5, "V38"},     {0.8, 1.5, "V38"}},
    {99, {0.8, 0, "Vsol"},      {0.8, 0, "Vsol"}},
}};
// clang-format on

struct LowRow {
    // Six flights share these thresholds though they change at different points, so a dash means
    // that the row before stays in force. The smash has none at 50: it keeps scale 1.5 and speed
    // 25 from 28 until it passes 66.
    int t;
    C dropVO;
    C dropVOR;
    C smashVO;
    C drive2VOR;
    C drive2VO;
    C driveVOR;
};

// Lower flights (initial class V2).
// clang-format off
constexpr std::array<LowRow, 18> kLow{{
    // t   drop of VO           drop of VOR           smash of VO         DRIVE2 of VOR        DRIVE2 of VO        DRIVE of VOR
    {15, {0.7, 30, "V2"},     {0.7, 30, "V2"},      {1.8, 30, "V2"},    {1.8, 40, "V2"},     {0.7, 30, "V2"},    {0.7, 30, "V2"}},
    {28, {0.9, 25, "V3"},     {0.9, 25, "V3"},      {1.5, 25, "V3"},    {1.5, 35, "V3"},     {0.9, 25, "V3"},    {0.9, 20, "V3"}},
    {50, {1, 15, "V3"},       {1, 15, "V3"},        dash,               dash,                {1, 20, "V3"},      dash},
    {66, {1, 8, "V4"},        {1, 8, "V4"},         {1.3, 15, "V4"},    {1.3, 35, "V4"},     {1, 12, "V4"},      {1, 12, "V4"}},
    {80, {1, 3.25, "V5"},     {1, 3.25, "V5"},      {1.1, 15, "V5"},    {1.1, 30, "V5"},     {1, 8, "V5"},       {1, 8, "V5"}},
    {84, {1, 2.25, "V6"},     {1, 2.25, "V6"},      {0.9, 15, "V6"},    {0.9, 30, "V6"},     {1, 6, "V6"},       {1, 6, "V6"}},
    {86, {1, 1.25, "V7"},     {1, 1.25, "V7"},      {0.9, 15, "V7"},    {0.9, 30, "V7"},     {1, 3, "V7"},       {1, 3, "V7"}},
    {87, {1, 1.25, "V8"},     {1, 1.25, "V8"},      {0.9, 15, "V8"},    {0.9, 30, "V8"},     {1, 3, "V8"},       {1, 3, "V8"}},
    {89, dash,                {0.9, 1.25, "V8"},    {0.9, 10, "V8"},    {0.9, 28, "V8"},     dash,               {0.9, 3, "V8"}},
    {90, {0.9, 1.25, "V8"},   dash,                 dash,               dash,                {0.9, 3, "V8"},     dash},
    {91, {0.9, 1.25, "V28"},  dash,                 dash,               dash,                {0.9, 2, "V28"},    dash},
    {93, dash,                {0.7, 1.25, "V28"},   {0.7, 10, "V38"},   {0.7, 28, "V28"},    dash,               {0.7, 2, "V28"}},
    {94, {0.8, 1.25, "V28"},  dash,                 dash,               dash,                {0.8, 2, "V28"},    dash},
    {95, {0.7, 1.25, "V28"},  dash,                 dash,               dash,                {0.7, 2, "V28"},    dash},
    {96, {0.6, 1.25, "V38"},  {0.55, 1.25, "V38"},  {0.55, 8, "V38"},   {0.55, 26, "V38"},   {0.6, 2, "V38"},    {0.55, 2, "V38"}},
    {97, {0.5, 1.25, "V38"},  dash,                 dash,               dash,                {0.5, 2, "V38"},    dash},
    {98, {0.4, 1.25, "V38"},  dash,                 dash,               dash,                {0.4, 2, "V38"},    dash},
    {99, {0.35, 0, "Vsol"},   {0.4, 0, "Vsol"},     {0.55, 0, "Vsol"},  {0.55, 0, "Vsol"},   {0.35, 0, "Vsol"},  {0.4, 0, "Vsol"}},
}};
// clang-format on

enum HighColumn { HighArc, MidServe };
// Both column enums count from 0, so a column means something only together with its group: 0 is
// HighArc in the high table and DropVO in the low one. The order is free, as cellOf goes by name.
enum LowColumn { DropVO, DropVOR, SmashVO, Drive2VOR, Drive2VO, DriveVOR };

// Values for Flight::returned, so that the rows below read by shuttle kind.
constexpr bool VO = false;
constexpr bool VOR = true;
constexpr auto H = FlightGroup::High;
constexpr auto L = FlightGroup::Low;

// Profile by shuttle kind. A kind and profile not listed here has no table.
// clang-format off
constexpr std::array<Flight, 15> kFlights{{
    {"CLEAR",              VO,  H, HighArc,   {}, 0},
    {"CLEAR",              VOR, H, HighArc,   {}, 0},
    {"CLEAR_SERVE",        VO,  H, HighArc,   {}, 0},
    {"CLEAR_SERVE",        VOR, H, HighArc,   {}, 70},
    {"MID_SERVE",          VO,  H, MidServe,  {}, 0},
    {"MID_SERVE",          VOR, H, MidServe,  {}, 0},
    {"DROP_SERVE",         VO,  L, DropVO,    {{{91, "V8"}, {94, "V8"}, {95, "V8"}}}, 0},
    {"DROP_SERVE",         VOR, L, DropVOR,   {{{93, "V8"}}}, 0},
    {"DROP",               VO,  L, DropVO,    {}, 0},
    {"DROP",               VOR, L, DropVOR,   {}, 0},
    {"DRIVE",              VOR, L, DriveVOR,  {}, 0},
    {"DRIVE2",             VO,  L, Drive2VO,  {}, 0},
    {"DRIVE2",             VOR, L, Drive2VOR, {}, 0},
    {"SMASH",              VO,  L, SmashVO,   {}, 0},
    {"SMASH",              VOR, L, SmashVO,   {{{93, "V28"}}}, 0},
}};
// clang-format on

constexpr Flight kLevrai{"CLEAR_SERVE_LEVRAI", VOR, H, HighArc, {}, 0};

// A hold has no thresholds: its one scale, speed and class apply for as long as the shuttle's
// state has this value.
constexpr std::array<HoldValue, 3> kHolds{{
    // value    scale speed class
    {"P_SMASH", 1.8, 2.5, "V18"},
    {"P_CLEAR", 1.1, 2.5, "V28"},
    {"P_LOW", 0.55, 2.5, "V38"},
}};

// Picks the cell of the flight's column in a row of its own group's table. The row must be below
// rowsOf for that group, as nothing checks it here.
C cellOf(const Flight& f, std::size_t row) {
    if (f.group == FlightGroup::High) {
        const HighRow& r = kHigh[row];
        return f.column == HighArc ? r.highArc : r.midServe;
    }
    const LowRow& r = kLow[row];
    switch (f.column) {
        case DropVO:
            return r.dropVO;
        case DropVOR:
            return r.dropVOR;
        case SmashVO:
            return r.smashVO;
        case Drive2VOR:
            return r.drive2VOR;
        case Drive2VO:
            return r.drive2VO;
        // Stands for DriveVOR, so a column added to LowColumn needs a case of its own or it would
        // read the DRIVE cells.
        default:
            return r.driveVOR;
    }
}

int thresholdOf(FlightGroup g, std::size_t row) {
    return g == FlightGroup::High ? kHigh[row].t : kLow[row].t;
}

std::size_t rowsOf(FlightGroup g) {
    return g == FlightGroup::High ? kHigh.size() : kLow.size();
}

}  // namespace

// Matches the kind as well as the name: "DRIVE" has a table for a returned shuttle but gives
// nullptr for an incoming one. Shuttle::step then asks for "CLEAR" and uses the answer unchecked,
// so both CLEAR rows have to stay in kFlights.
const Flight* findFlight(bool returned, std::string_view profile) {
    if (returned && profile == kLevrai.profile) return &kLevrai;
    auto it = std::find_if(kFlights.begin(), kFlights.end(), [&](const Flight& f) {
        return f.returned == returned && f.profile == profile;
    });
    return it != kFlights.end() ? &*it : nullptr;
}

// Returns nullptr for an ordinary profile, which sends Shuttle::step on to the flight tables.
const HoldValue* findHold(std::string_view value) {
    auto it = std::find_if(kHolds.begin(), kHolds.end(),
                           [&](const HoldValue& h) { return h.value == value; });
    return it != kHolds.end() ? &*it : nullptr;
}

// The class shown until the first row is passed, which is at 15 in both tables. The shuttle flies
// at kLaunchSpeed during that stretch.
std::string_view initialClass(const Flight& flight) {
    return flight.group == FlightGroup::High ? "V1" : "V2";
}

// Writes the flight's rows to the front of the span and returns how many there are. A span that is
// too short loses the last rows, among them the one at 99 that stops the shuttle; kMaxFlightRows
// matches the longest table, kHigh.
int flightRows(const Flight& flight, double cte, std::span<FlightRow> into) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < rowsOf(flight.group) && n < into.size(); ++i) {
        const C cell = cellOf(flight, i);
        if (!cell.present()) continue;
        const int t = thresholdOf(flight.group, i);
        FlightRow row{t, cell.scale, cell.speed, cell.heightClass};
        for (const ClassSwap& s : flight.swaps) {
            // A swap changes the class alone. An incoming DROP_SERVE at 94 shows V8 instead of V28
            // but keeps scale 0.8 and speed 1.25. Unused swaps have threshold 0, which no row has.
            if (s.threshold == t) row.heightClass = s.heightClass;
        }
        // With a limit of 70 and a cte of 2, the row at 70 goes from 4.5 to 6.5 while the row at
        // 74 stays at 4.5. A limit of 0 lies below the first threshold, so no row changes.
        if (t <= flight.cteUpTo) row.speed += cte;
        into[n++] = row;
    }
    return static_cast<int>(n);
}

}  // namespace rally
