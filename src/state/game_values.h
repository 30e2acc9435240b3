#pragma once

#include <type_traits>

#include "state/game_code.h"
#include "state/value_fields.h"
#include "state/values/aim.h"
#include "state/values/challenge_tables.h"
#include "state/values/controls.h"
#include "state/values/court_lines.h"
#include "state/values/drill_rewards.h"
#include "state/values/fatigue.h"
#include "state/values/flyers.h"
#include "state/values/match_state.h"
#include "state/values/opponent.h"
#include "state/values/opponent_setup.h"
#include "state/values/practice_counters.h"
#include "state/values/profile.h"
#include "state/values/rally_flags.h"
#include "state/values/shell_screens.h"
#include "state/values/shell_values.h"
#include "state/values/shuttle_feedback.h"
#include "state/values/tournament.h"
#include "state/values/user_player.h"

namespace state {

// The game-wide values: everything that outlives a screen, in sections, each with the one
// subsystem that owns it (and any other that writes it too). Names of values are the game's
// own.
struct GameValues {
    // Owner: shell (player creation, the save file). Challenge results pay rewards into it;
    // a quick-play hand-off lends it a preset's country and outfit.
    Profile profile;
    // Owner: shell (start-up, start screen, menus). The challenge set-up screens choose the
    // opponent and the mode.
    ShellValues shell;
    // Owner: challenge (the set-up screens and their hand-off).
    OpponentSetup opponentSetup;
    // Owner: play (the match controllers and scoreboards). The rally writes what a point
    // decided; the controls help clears the serve and the result.
    MatchState match;
    // Owner: play (the match controllers' flyers).
    Flyers flyers;
    // Owner: rally (the line judge).
    CourtLines court;
    // Owner: rally (reach, strokes, landings). The drills count the landing marker's frames
    // on a target (fanion) and close a counted shuttle.
    RallyFlags rally;
    // Owner: drills (a drill landing counts the shuttle); play's scoreboards reset the
    // tallies.
    PracticeCounters practice;
    // Owner: drills (the career result overlay fills them; a win button pays them).
    DrillRewards drillRewards;
    // Owner: rally (each side's stamina keeper); each player adds its efforts, the controls
    // help clears the user's penalties.
    Fatigue userFatigue{.effortThreshold = 90};
    Fatigue opponentFatigue{.effortThreshold = 70};
    // Owner: rally (the opponent).
    Opponent opponent;
    // Owner: rally (the user's player); the controls help picks the service court.
    Aim aim;
    // Owner: shell (the input record and the touch joystick).
    Controls controls;
    // Owner: rally (the user's player).
    UserPlayer user;
    // Owner: rally (the shuttle).
    ShuttleFlight shuttle;
    // Owner: rally (the shuttle's shadow).
    Shadow shadow;
    // Owner: rally (the timing feedback).
    Timing timing;
    // Owner: challenge (set-up screens, opponent tables, results).
    ChallengeTables challenge;
    // Owner: tournament (selection screens, roster and draw, bracket run, trophy). The
    // tournament's confirm buttons write the user's entrant values.
    Tournament tournament;
    // Owner: shell (player creation).
    PlayerCreation creation;
    // Owner: shell (the player card; the set-up screens' skill bars write the percentages).
    PlayerCard card;
    // Owner: shell (the controls help).
    ControlsHelp help;

    // Dumps read the sections in this order.
    template <class F>
    static constexpr void fields(F&& f) {
        f(&GameValues::profile);
        f(&GameValues::shell);
        f(&GameValues::opponentSetup);
        f(&GameValues::match);
        f(&GameValues::flyers);
        f(&GameValues::court);
        f(&GameValues::rally);
        f(&GameValues::practice);
        f(&GameValues::drillRewards);
        f(kUserFatigueNames, &GameValues::userFatigue);
        f(kOpponentFatigueNames, &GameValues::opponentFatigue);
        f(&GameValues::opponent);
        f(&GameValues::aim);
        f(&GameValues::controls);
        f(&GameValues::user);
        f(&GameValues::shuttle);
        f(&GameValues::shadow);
        f(&GameValues::timing);
        f(&GameValues::challenge);
        f(&GameValues::tournament);
        f(&GameValues::creation);
        f(&GameValues::card);
        f(&GameValues::help);
    }

    // Calls f(name, member) for every dumped value, by its game name, in one fixed order:
    // dumps and hashes use it.
    template <class Self, class F>
    static void visit(Self& v, F&& f) {
        auto named = [&f](auto name, auto& member) {
            if constexpr (!std::is_same_v<decltype(name), NotDumped>) f(name, member);
        };
        walkFields(v, named);
    }
};

static_assert(checkFields<GameValues>());

}  // namespace state
