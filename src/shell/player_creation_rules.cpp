/*
 * Holds the rules of player creation as plain functions over the game values, with no drawing or
 * input. A move takes two stages: nudgeCursor may push the cursor out of range, and settleCursor
 * brings it back, so a settle must come before the cursor is drawn. selectAt edits the typed name,
 * and commitNewPlayer copies that name into a reset profile.
 */
#include "shell/player_creation_rules.h"

#include <algorithm>

#include "shell/countries.h"

namespace shell {

namespace {

constexpr bool charactersFollowCodes() {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Digits start at code 48 and letters at 65, so entry 10 must be 55 + 10 = 65, "A".
        const std::size_t code = i < 10 ? 48 + i : 55 + i;
        if (static_cast<std::size_t>(characters[i]) != code) return false;
    }
    return true;
}
static_assert(charactersFollowCodes());

void cutTo(std::string& name, std::size_t limit) {
    if (name.size() > limit) name.resize(limit);
}

}  // namespace

Cursor cursorOf(const state::GameValues& g) {
    return Cursor{g.creation.menu, g.creation.horz, g.creation.vert};
}

void setCursor(state::GameValues& g, Cursor c) {
    g.creation.menu = c.menu;
    g.creation.horz = c.horz;
    g.creation.vert = c.vert;
}

void nudgeCursor(Cursor& c, CursorMove move) {
    switch (move) {
        case CursorMove::Left:
            --c.horz;
            return;
        case CursorMove::Right:
            ++c.horz;
            return;
        case CursorMove::Up:
        case CursorMove::Down:
            break;
    }
    const bool up = move == CursorMove::Up;
    if (c.menu == 1) {
        // Up enters the grid at the bottom row and Down at the top one: from END, Up lands on
        // column 11, row 2.
        c.horz = c.horz == kDel ? kColumnFromDel : kColumnFromEnd;
        c.vert = up ? kGridRows - 1 : 0;
        c.menu = 0;
    } else {
        c.vert += up ? -1 : 1;
    }
}

void settleCursor(Cursor& c) {
    if (c.menu == 1) {
        if (c.horz < kDel) c.horz = kEnd;
        if (c.horz > kEnd) c.horz = kDel;
        return;
    }
    c.menu = 0;
    // Columns settle before rows because the row rule depends on the column: at column 9, Up from
    // row 0 goes to DEL, while at column 5 it wraps to row 2.
    if (c.horz < 0) c.horz = kGridColumns - 1;
    if (c.horz > kGridColumns - 1) c.horz = 0;
    const bool offGrid = c.vert < 0 || c.vert > kGridRows - 1;
    if (!offGrid) return;
    if (c.horz >= kFirstDelColumn) {
        c.menu = 1;
        c.horz = kDel;
        c.vert = 0;
    } else {
        c.vert = c.vert < 0 ? kGridRows - 1 : 0;
    }
}

Cursor movedCursor(Cursor c, CursorMove move) {
    nudgeCursor(c, move);
    settleCursor(c);
    return c;
}

void selectAt(std::string& username, const Cursor& c, SelectForm form) {
    if (c.menu == 1) {
        if (c.horz == kDel) {
            if (!username.empty()) username.pop_back();
        } else if (c.horz == kEnd) {
            cutTo(username, form == SelectForm::Keyboard ? kEndLimitByKey : kEndLimitByTouch);
        }
        return;
    }
    // A touch arrow can leave the stored cursor off the grid until the late step; selecting then
    // adds nothing rather than reading outside the characters.
    if (c.horz < 0 || c.horz >= kGridColumns || c.vert < 0 || c.vert >= kGridRows) return;
    username += characters[static_cast<std::size_t>(c.horz + kGridColumns * c.vert)];
}

int steppedCountry(int row, int delta) {
    return std::clamp(row + delta, 0, kCountries - 1);
}

void commitNewPlayer(state::GameValues& g, int xpSpeed) {
    // Cut before the copy, so the typed name and the profile's name end up the same.
    cutTo(g.shell.username, kNameLimit);
    g.profile.Player_Name = g.shell.username;
    const CountryRow& country =
        Country_Table[static_cast<std::size_t>(std::clamp(g.creation.NB_FLAG, 0, kCountries - 1))];
    g.profile.Pays_Player = country.TAB_PAYS;
    g.profile.Pays_Abv = std::string(country.TAB_ABV);
    g.profile.XP.Clear = 0;
    g.profile.XP.Drop = 0;
    g.profile.XP.Drive = 0;
    g.profile.XP.Serve = 0;
    g.profile.XP.Speed = xpSpeed;
    g.profile.XP.Stamina = 0;
    g.profile.XP_General = 0;
    for (auto& row : g.profile.TAB_LOCK) row.fill(0);
    g.profile.Player_Wins = 0;
    g.profile.Player_Lost = 0;
    g.profile.Player_T_Wins.fill(0);
    g.profile.JO_Color = 2;
}

}  // namespace shell
