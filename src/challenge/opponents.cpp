/*
 * Builds the CPU_Entry rows of the setup screens from the constant tables. Career rows come out
 * open or locked by the experience total at that moment, so a later change of the total shows only
 * after another build. Career and quick play share TAB_CPU: loading one overwrites rows of the
 * other.
 */
#include "challenge/opponents.h"

#include <string>
#include <utility>

#include "challenge/previews.h"

namespace challenge {

namespace {

struct LabelStar {
    std::string_view label;
    std::string_view star;
};
constexpr std::array<LabelStar, 4> kStars{{
    {"ROOKIE", kRookieStar},
    {"ADVANCED", "Star_Move1"},
    {"PRO", "Star_Move2"},
    {"MASTER", "Star_Move3"},
}};

// Runs at compile time over both tables. A code that maps to kDefaultFlag counts as missing, so
// such a row stops the build.
constexpr bool everyCodeHasAFlag() {
    for (const Opponent& o : kOpponents) {
        if (shell::flagOf(o.code) == shell::kDefaultFlag) return false;
    }
    for (const Preset& p : kPresetRows) {
        if (shell::flagOf(p.code) == shell::kDefaultFlag) return false;
    }
    return true;
}
static_assert(everyCodeHasAFlag(), "a code of the tables is not in the Country_Table");

// Equal neighbours fail too. The strict rise keeps the open opponents one unbroken run from row 0:
// 600 experience opens rows 0 to 4 (570) and leaves row 5 (630) locked.
constexpr bool thresholdsRise() {
    for (std::size_t c = 1; c < CPU_Unlock_XP.size(); ++c) {
        if (CPU_Unlock_XP[c] <= CPU_Unlock_XP[c - 1]) return false;
    }
    return true;
}
static_assert(thresholdsRise(), "opponents open in table order");

// An open row as the setup screens show it, from a career opponent or a preset alike.
template <class Row>
state::CPU_Entry shownRow(const Row& r, std::string preview) {
    // The level is left to the caller, since a Preset has none, and the lock lines stay unset for
    // an open row.
    state::CPU_Entry e;
    e.name = r.name;
    e.code = r.code;
    e.flag = shell::flagOf(r.code);
    e.star = starOf(r.label);
    e.preview = std::move(preview);
    e.outfit = r.outfit;
    e.skills = r.skills;
    e.label = r.label;
    e.townX = r.townX;
    e.townY = r.townY;
    return e;
}

}  // namespace

std::string_view starOf(std::string_view label) {
    for (const LabelStar& s : kStars) {
        if (s.label == label) return s.star;
    }
    // An unknown label gets the lowest star, so the result always names a picture.
    return kRookieStar;
}

state::CPU_Entry openRow(int c) {
    const Opponent& o = kOpponents[static_cast<std::size_t>(c)];
    state::CPU_Entry e = shownRow(o, opponentPreview(o.outfit));
    e.level = o.level;
    return e;
}

state::CPU_Entry lockedRow(int c) {
    const Opponent& o = kOpponents[static_cast<std::size_t>(c)];
    // Name, code, label and skills stay at their defaults, so the row gives away only the town and
    // the experience needed.
    state::CPU_Entry e;
    e.level = 1;
    e.lock1 = "NOT AVAILABLE";
    e.flag = shell::kLockedFlag;
    e.star = kRookieStar;
    e.preview = kLockedPreview;
    e.outfit = 2;
    e.townX = o.townX;
    e.townY = o.townY;
    e.lock2 = "NEEDS " + std::to_string(o.unlockXP) + " EXP";
    return e;
}

void buildCareerTable(state::GameValues& g) {
    for (int c = 0; c < kCareerOpponents; ++c) {
        g.challenge.TAB_CPU[static_cast<std::size_t>(c)] =
            isOpen(c, g.profile.XP_General) ? openRow(c) : lockedRow(c);
    }
}

void loadQuickPlayPresets(state::GameValues& g) {
    for (std::size_t i = 0; i < kPresetRows.size(); ++i) {
        const Preset& p = kPresetRows[i];
        g.challenge.TAB_PLAYER[i] = shownRow(p, presetPreview(p.outfit));
    }
    g.challenge.TAB_POINTS = kGameLengthRow;
}

void loadQuickPlayOpponents(state::GameValues& g) {
    for (std::size_t i = 0; i < kQuickOpponentRows.size(); ++i) {
        const QuickOpponent& q = kQuickOpponentRows[i];
        // Takes the open row whatever the experience total is, so quick play has no locked
        // opponents.
        state::CPU_Entry e = openRow(q.career);
        e.level = q.level;
        // Index 4 is Speed in the Skills order. Row 0 copies career row 1 and goes from level 1
        // and Speed 40 to level 2 and Speed 100.
        e.skills[4] = q.speed;
        g.challenge.TAB_CPU[i] = e;
    }
}

}  // namespace challenge
