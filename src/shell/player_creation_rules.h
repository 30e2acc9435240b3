#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "state/game_values.h"

namespace shell {

// The name grid's cursor: `menu` 0 is the character grid, 1 the DEL/END row; `horz` is the
// column (0 to 11 on the grid, 0 DEL and 1 END on the row); `vert` the grid row (0 to 2).
struct Cursor {
    int menu = 0;
    int horz = 0;
    int vert = 0;
    friend bool operator==(const Cursor&, const Cursor&) = default;
};

constexpr int kGridColumns = 12;
constexpr int kGridRows = 3;
// Columns from here on leave the grid for DEL when stepped off its top or bottom.
constexpr int kFirstDelColumn = 8;
// Where the cursor lands when it comes back up or down from DEL or END.
constexpr int kColumnFromDel = 9;
constexpr int kColumnFromEnd = 11;
constexpr int kDel = 0;
constexpr int kEnd = 1;

// The grid's 36 characters: "0" to "9", then "A" to "Z"; cell (horz, vert) is entry
// horz + 12 * vert.
inline constexpr std::string_view characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
static_assert(characters.size() == kGridColumns * kGridRows);

// A name as New Game keeps it; END cuts to 10 by key and to 11 by touch.
constexpr std::size_t kNameLimit = 11;
constexpr std::size_t kEndLimitByKey = 10;
constexpr std::size_t kEndLimitByTouch = 11;

enum class CursorMove { Left, Right, Up, Down };
enum class SelectForm { Keyboard, Touch };

Cursor cursorOf(const state::GameValues& g);
void setCursor(state::GameValues& g, Cursor c);

// What one arrow does before the rules run: left and right step the column, up and down step
// the row on the grid, and on the DEL/END row they go straight back to the grid.
void nudgeCursor(Cursor& c, CursorMove move);
// The rules that bring a stepped cursor back onto the grid or the DEL/END row: columns wrap
// in their row; rows wrap in columns 0 to 7 and lead to DEL in columns 8 to 11.
void settleCursor(Cursor& c);
Cursor movedCursor(Cursor c, CursorMove move);

// Acts on the cell under the cursor: a character appended, DEL, or END.
void selectAt(std::string& username, const Cursor& c, SelectForm form);

// The country arrows: one row along the Country_Table, standing still at its ends.
int steppedCountry(int row, int delta);

// The New Game commit: the whole profile becomes a new player with the typed name and the
// chosen country. Writes nothing to the save file.
void commitNewPlayer(state::GameValues& g, int xpSpeed);

}  // namespace shell
