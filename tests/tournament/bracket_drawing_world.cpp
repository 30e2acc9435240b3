/*
 * Builds a filled-in tournament bracket and a world to draw it in, and keeps the pictures and
 * texts of the latest frame for tests to inspect. Entrants come first: fillEntrants writes the
 * roster, and decideUpTo copies winners out of it, so a later change to an entrant does not reach
 * the results. The world works on the public `values`, which tests may change between frames.
 */
#include "tournament/bracket_drawing_world.h"

#include <cstddef>

#include "game/catalog.h"
#include "shell/countries.h"

namespace tournament_testing {

void BracketCanvas::clear(runtime::Color c) {
    pictures.clear();
    written.clear();
    ShapeCanvas::clear(c);
}

void BracketCanvas::picture(const runtime::PictureDraw& p) {
    pictures.push_back({std::string(p.name), p.frame, {p.x, p.y}, p.xscale});
    ShapeCanvas::picture(p);
}

void BracketCanvas::text(double x, double y, std::string_view text,
                         const runtime::TextStyle& style) {
    written.push_back({std::string(text), {x, y}, style});
    ShapeCanvas::text(x, y, text, style);
}

namespace {

constexpr const char* kSurnames[state::kBracketEntries] = {
    "OKAFOR", "LINDQVIST", "MORALES", "TANAKA",   "BRENNAN", "HOLM",    "DUBOIS",  "SANTOS",
    "NOVAK",  "ALEX",      "PETROV",  "KOWALSKI", "ROSSI",   "MEYER",   "HANSEN",  "KAPOOR",
    "NGUYEN", "SILVA",     "MURPHY",  "HORVATH",  "LEE",     "WONG",    "FISCHER", "JANSEN",
    "AHMED",  "KIM",       "SATO",    "GARCIA",   "OLSEN",   "POPESCU", "CHEN",    "IBRAHIM",
};

}  // namespace

void fillEntrants(state::GameValues& g) {
    for (int t = 0; t < state::kBracketEntries; ++t) {
        // Spreads the 32 entrants over table rows 0 to 59: t = 1 takes row 1, t = 2 row 3, t = 31
        // row 59. The step is above one, so no row repeats.
        const shell::CountryRow& c = shell::Country_Table[static_cast<std::size_t>(t * 59 / 31)];
        state::Roster_Entry& e = g.tournament.TT[static_cast<std::size_t>(t)];
        e.flag = c.TAB_PAYS;
        e.code = std::string(c.TAB_ABV);
        e.name = kSurnames[t];
        e.marker = t == 9 ? 6 : 1;
        e.level = 1 + t % 4;
        e.outfit = 1 + t % 6;
    }
}

void decideUpTo(state::GameValues& g, int lastRow, bool (*lowerWins)(int row)) {
    auto& results = g.tournament.TAB_RESULT;
    auto fromEntrant = [&](int t) {
        const state::Roster_Entry& e = g.tournament.TT[static_cast<std::size_t>(t)];
        // Filled by position, in Result_Entry's member order: level and marker come before code
        // here.
        return state::Result_Entry{e.name, e.flag, e.level, e.marker, e.code, e.outfit};
    };
    // Row r of a later round joins rows 2(r - 16) and 2(r - 16) + 1 of the rows before it.
    for (int row = 0; row < state::kBracketResults; ++row) {
        // Rows must run upwards, as a later round reads winners stored earlier in this loop. If
        // the lower side wins rows 1 and 16, row 1 takes entrant 3 and row 16 takes it on from row
        // 1. Without `lowerWins` the upper side always wins.
        const bool lower = lowerWins != nullptr && lowerWins(row);
        state::Result_Entry winner;
        if (row < 16) {
            winner = fromEntrant(2 * row + (lower ? 1 : 0));
        } else {
            const int from = 2 * (row - 16) + (lower ? 1 : 0);
            winner = results[static_cast<std::size_t>(from)];
        }
        // Rows past lastRow are blanked, so results of an earlier call do not linger.
        results[static_cast<std::size_t>(row)] = row <= lastRow ? winner : state::Result_Entry{};
    }
}

BracketWorld::BracketWorld() {
    game::registerEverything(catalog, assets);
    // The screen has to be in the catalog before the world enters it by name.
    catalog.addScreen({"BRACKET", {}, nullptr});
    runtime::Services s;
    s.sound = &sound_;
    s.rng = &rng_;
    s.input = &input_;
    s.assets = &assets;
    world_ = std::make_unique<runtime::World>(catalog, s, &values);
    world_->enter("BRACKET");
}

void BracketWorld::frame() {
    input_.beginFrame();
    world_->frame(canvas);
}

}  // namespace tournament_testing
