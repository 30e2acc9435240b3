/*
 * Turns the bracket pair under the cursors into the setup of a playable match. A confirm button's
 * press runs handOffMatch, which copies the user's row into the profile and tournament values and
 * the other row into the opponent's setup; the button then opens the match screen. The cursors and
 * Player_define must already describe the user's match. The round left in i_Tour tells
 * GESTION_TOURNOI where to resume.
 */
#include "tournament/match_handoff.h"

#include <cstddef>
#include <string>

#include "play/match_screens.h"
#include "tournament/bracket_run.h"
#include "tournament/open_table.h"

namespace tournament {

namespace {

// Far below kBracketDepth, which puts the button in front of the bracket.
constexpr double kButtonDepth = -900;

// One side of a match, whichever table it comes from.
struct Entrant {
    int flag;
    std::string code;
    std::string name;
    int marker;
    int level;
    int outfit;
};

// The braces fill Entrant by position. Code and name are both strings, so swapping them would
// still compile.
Entrant entrant(const state::Roster_Entry& e) {
    return {e.flag, e.code, e.name, e.marker, e.level, e.outfit};
}
Entrant entrant(const state::Result_Entry& e) {
    return {e.flag, e.code, e.name, e.marker, e.level, e.outfit};
}

void writeOpponent(state::OpponentSetup& o, const Entrant& e, int skill) {
    o.Pays_ADV_Flag = e.flag;
    o.Pays_ADV_Abv = e.code;
    o.Pays_ADV = e.name;
    o.ADV_IA = e.marker;
    o.niveau_ADV = e.level;
    o.ADV_Color = e.outfit;
    o.vitesse_ADV = skill;
    o.Clear_ADV = skill;
    o.A_Drop = skill;
    o.A_Drive = skill;
    o.A_Stamina = skill;
    o.A_Serve = skill;
}

}  // namespace

int opponentSkill(int cpuAdv) {
    // An index outside the table falls back to Open 0, so a tier is found for any value.
    if (cpuAdv < 0 || cpuAdv >= state::kOpens) cpuAdv = 0;
    return tierOf(open(cpuAdv)).opponentSkill;
}

bool handOffMatch(state::GameValues& g, Round round, int iTour) {
    auto& t = g.tournament;
    // Any value other than kLower takes the upper row as the user's.
    const bool lower = t.Player_define == kLower;
    Entrant user;
    Entrant opponent;
    if (round == Round::First) {
        // The range check comes before the first write, so a refused hand-off leaves the game
        // values as they were.
        if (!roundOneInRange(t)) return false;
        const auto row = [&](int i) { return entrant(t.TT[static_cast<std::size_t>(i)]); };
        user = row(t.n + (lower ? 1 : 0));
        opponent = row(t.n + (lower ? 0 : 1));
        g.shell.username = user.name;
        // The tournament's outfit from its first match on.
        g.profile.JO_Color = 2;
        t.n_Init = t.n;
    } else {
        if (!laterInRange(t)) return false;
        const auto row = [&](int i) { return entrant(t.TAB_RESULT[static_cast<std::size_t>(i)]); };
        user = row(t.k + (lower ? 1 : 0));
        opponent = row(t.k + (lower ? 0 : 1));
        g.profile.Player_Name = user.name;
        t.j_Init = t.j;
    }
    t.i_Tour = iTour;
    g.profile.Pays_Player = user.flag;
    g.profile.Pays_Abv = user.code;
    t.Player_IA = user.marker;
    t.Player_Level = user.level;
    // The skill comes from the Open's tier, not from the entrant's level, so every opponent in one
    // Open gets the same six amounts.
    writeOpponent(g.opponentSetup, opponent, opponentSkill(g.shell.CPU_ADV));
    return true;
}

Confirm::Confirm(const ConfirmRule& rule)
    : OnceButton(std::string(rule.normal), std::string(rule.pressed), "Snd_Menu_Valid"),
      rule_(rule) {}

void Confirm::create() {
    OnceButton::create();
    depth = kButtonDepth;
}

void Confirm::actOnce() {
    // The screen changes only after a successful hand-off; otherwise the bracket stays up.
    if (handOffMatch(values(), rule_.round, rule_.iTour))
        world().goTo(play::kTournamentMatchScreen);
}

void registerMatchHandOff(runtime::Catalog& catalog) {
    catalog.addKind<Confirm_Tournament>();
    catalog.addKind<Confirm_TournamentQuarter>();
    catalog.addKind<Confirm_TournamentSemi>();
    catalog.addKind<Confirm_TournamentFinal>();
    catalog.addKind<Confirm_TournamentEnd>();
}

}  // namespace tournament
