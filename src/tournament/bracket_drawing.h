#pragma once

#include "runtime/canvas.h"
#include "state/game_values.h"
#include "tournament/bracket_layout.h"
#include "tournament/open_table.h"

namespace tournament {

// The Open whose title block the bracket shows for CPU_ADV in this mode; null for an index
// that names no Open of the mode, which then shows no title block.
const Open* bracketTitleOpen(int cpuAdv, state::PlayMode mode);

// The standing part of the bracket: heading bar and headings, title block, the entrants of
// TT, the tree, "WINNER" and the trophy.
void drawBracketFrame(runtime::Canvas& canvas, const state::GameValues& g, BracketScreen screen);

// The winners decided so far in TAB_RESULT, each in its round's column.
void drawBracketResults(runtime::Canvas& canvas, const state::GameValues& g, BracketScreen screen);

}  // namespace tournament
