#include "rally/feedback/timing.h"

#include <array>
#include <climits>
#include <cmath>

namespace rally {

namespace {

constexpr runtime::Color kRed{255, 0, 0, 255};
constexpr runtime::Color kBlue{0, 0, 255, 255};

// A band of measures, both ends included; an empty band has from > to.
struct Band {
    int from;
    int to;
    bool holds(int m) const { return m >= from && m <= to; }
};
constexpr Band kNone{1, 0};

// The disc's colours follow the height classes the stroke may meet: red V18, blue V28,
// green V38.
struct DiscRow {
    std::array<std::string_view, 3> profiles;
    Band red;
    Band blue;
    Band green;
};

constexpr std::array kDiscRows{
    DiscRow{{"CLEAR", "CLEAR_SERVE", ""}, {87, 90}, {91, 95}, {96, 97}},
    DiscRow{{"SMASH", "", ""}, kNone, {80, 92}, {93, 97}},
    DiscRow{{"DRIVE2", "DROP", "MID_SERVE"}, kNone, {91, 95}, {96, 97}},
    DiscRow{{"DROP_SERVE", "", ""}, kNone, kNone, {96, 97}},
};

// Windows, each up to and including its measure, tried in order.
struct Window {
    int upTo;
    TimingWord word;
};

struct GradeRow {
    std::array<std::string_view, 3> profiles;
    std::array<Window, 5> windows;  // too soon, good, perfect, good, too late
};

// The last measure of each of the first four windows; too late is everything above.
constexpr std::array<Window, 5> windows(int soon, int good, int perfect, int goodAgain) {
    return {{{soon, TimingWord::Soon},
             {good, TimingWord::Good},
             {perfect, TimingWord::Perfect},
             {goodAgain, TimingWord::Good},
             {INT_MAX, TimingWord::Late}}};
}

// The lower flights leave 86 and 87 without a word of their own: both are early, so both
// read "TOO SOON". The serves carry windows of their own, so that every return of a serve
// is worded too: the short serve's best moment is late, near the floor.
constexpr std::array kGradeRows{
    GradeRow{{"CLEAR", "CLEAR_SERVE", ""}, windows(90, 91, 94, 95)},
    GradeRow{{"SMASH", "DRIVE2", "DROP"}, windows(87, 89, 94, 95)},
    GradeRow{{"MID_SERVE", "", ""}, windows(90, 92, 94, 97)},
    GradeRow{{"DROP_SERVE", "", ""}, windows(94, 96, 97, 98)},
};

template <class Row, std::size_t N>
const Row* rowOf(const std::array<Row, N>& rows, std::string_view profile) {
    if (profile.empty()) return nullptr;
    for (const Row& row : rows) {
        for (std::string_view p : row.profiles) {
            if (p == profile) return &row;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<int> timingMeasure(double shuttleY, double markerY) {
    if (!(markerY > 0) || !std::isfinite(shuttleY)) return std::nullopt;
    const double percent = std::round(100 * shuttleY / markerY);
    if (!(std::fabs(percent) < INT_MAX)) return std::nullopt;
    return static_cast<int>(percent);
}

std::optional<runtime::Color> discColour(std::string_view profile, int measure) {
    const DiscRow* row = rowOf(kDiscRows, profile);
    if (row == nullptr) return std::nullopt;
    if (row->red.holds(measure)) return kRed;
    if (row->blue.holds(measure)) return kBlue;
    if (row->green.holds(measure)) return runtime::kGreen;
    return std::nullopt;
}

std::optional<TimingWord> gradeTiming(std::string_view profile, int measure) {
    const GradeRow* row = rowOf(kGradeRows, profile);
    if (row == nullptr) return std::nullopt;
    for (const Window& w : row->windows) {
        if (measure <= w.upTo) return w.word;
    }
    return std::nullopt;
}

}  // namespace rally
