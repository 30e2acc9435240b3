/*
 * Draws the tournament bracket from the game values, which it only reads. The frame pass lays down
 * headings, title block, entrants and tree; the results pass adds the winners decided so far. Both
 * take their places from the layout tables, and the screen argument changes only the headings and
 * the winners' places. The small helpers fix font, line colour and flag size so that the passes
 * deal with positions alone.
 */
#include "tournament/bracket_drawing.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "shell/countries.h"

namespace tournament {

namespace {

runtime::TextStyle style(std::string_view font, runtime::Color color = kBracketInk) {
    runtime::TextStyle s;
    s.font = std::string(font);
    s.color = color;
    return s;
}

void bracketFlag(runtime::Canvas& canvas, std::string_view name, runtime::Vec2 at) {
    canvas.picture(runtime::PictureDraw{name, kBracketFlagFrame, at.x, at.y, kBracketFlagScale,
                                        kBracketFlagScale});
}

void drawHeadings(runtime::Canvas& canvas, BracketScreen screen) {
    const runtime::Rect& bar = kHeadingBar;
    canvas.rect(bar.left, bar.top, bar.right, bar.bottom, kHeadingBarColor, false);
    const runtime::TextStyle ink = style(kBracketFont);
    for (const Heading& h : kHeadings) {
        const runtime::Vec2 at = headingAt(h, screen);
        canvas.text(at.x, at.y, h.text, ink);
    }
}

// An index that names no Open leaves the whole block out, tier line and flag included. The wrap
// width applies to the tier line and the title alike.
void drawTitleBlock(runtime::Canvas& canvas, const state::GameValues& g) {
    const Open* o = bracketTitleOpen(g.shell.CPU_ADV, g.shell.DEMO);
    if (o == nullptr) return;
    runtime::TextStyle ink = style(kBracketFont, o->titleColor);
    ink.wrapWidth = kTitleWrap;
    canvas.text(kTierTextAt.x, kTierTextAt.y, tierOf(*o).text, ink);
    canvas.text(o->titleX, kTitleY, o->title, ink);
    bracketFlag(canvas, o->hostFlagPicture, kHostFlagAt);
}

void horizontal(runtime::Canvas& canvas, double x1, double x2, double y) {
    canvas.line(x1, y, x2, y, kTreeLineWidth, kTreeLine);
}

void vertical(runtime::Canvas& canvas, double x, double y1, double y2) {
    canvas.line(x, y1, x, y2, kTreeLineWidth, kTreeLine);
}

void drawSlots(runtime::Canvas& canvas, const TreeColumn& c) {
    for (int k = 0; k < c.slots; ++k) horizontal(canvas, c.left, c.right, c.slotY(k));
}

void drawConnectors(runtime::Canvas& canvas, const TreeColumn& c) {
    // Joins slots 0 and 1, 2 and 3 and so on, never 1 and 2. The join's middle is the next
    // column's slot: entrants at 65 and 103 meet around 84, where round 2 starts.
    for (int k = 0; k + 1 < c.slots; k += 2) vertical(canvas, c.right, c.slotY(k), c.slotY(k + 1));
}

void drawEntrants(runtime::Canvas& canvas, const state::GameValues& g) {
    const runtime::TextStyle code = style(kCodeFont);
    const runtime::TextStyle name = style(kBracketFont);
    for (int t = 0; t < state::kBracketEntries; ++t) {
        const state::Roster_Entry& e = g.tournament.TT[static_cast<std::size_t>(t)];
        // Text and flag move down by the same step as the first column's lines, so entrant 1 has
        // its text at 83 and its line at 103. Changing one step alone would make them drift apart.
        const double y = kEntrantTextY + kEntrantStep * t;
        canvas.text(kEntrantCodeX, y, e.code, code);
        canvas.text(kEntrantNameX, y, e.name, name);
        bracketFlag(canvas, shell::flagPicture(e.flag),
                    {kEntrantFlagAt.x, kEntrantFlagAt.y + kEntrantStep * t});
    }
}

}  // namespace

// The range depends on the mode: quick play counts its own list of shown Opens, career all 16. The
// check must come before `shownOpen`, which is reached only with an index inside that range.
const Open* bracketTitleOpen(int cpuAdv, state::PlayMode mode) {
    const bool quick = mode == state::PlayMode::QuickPlay;
    const int count = quick ? static_cast<int>(kQuickOpenShown.size()) : state::kOpens;
    if (cpuAdv < 0 || cpuAdv >= count) return nullptr;
    return &shownOpen(cpuAdv, quick);
}

void drawBracketFrame(runtime::Canvas& canvas, const state::GameValues& g, BracketScreen screen) {
    drawHeadings(canvas, screen);
    drawTitleBlock(canvas, g);
    drawSlots(canvas, kTree.front());
    drawEntrants(canvas, g);
    for (std::size_t c = 1; c < kTree.size(); ++c) drawSlots(canvas, kTree[c]);
    // Connectors run over every column, the entrants' and the final's included; the champion's
    // line then starts at the final's connector, at 654, midway between 350 and 958.
    for (const TreeColumn& c : kTree) drawConnectors(canvas, c);
    horizontal(canvas, kChampionLine.from, kChampionLine.to, kChampionLine.y);
    canvas.text(kWinnerAt.x, kWinnerAt.y, kWinnerText, style(kBracketFont));
    canvas.picture(runtime::PictureDraw{kTrophyPicture, 0, kTrophyAt.x, kTrophyAt.y, kTrophyScale,
                                        kTrophyScale});
}

void drawBracketResults(runtime::Canvas& canvas, const state::GameValues& g, BracketScreen screen) {
    const runtime::TextStyle ink = style(kBracketFont);
    for (const ResultGroup& group : resultPlaces(screen)) {
        int place = 0;
        for (int row = group.firstRow; row < group.firstRow + group.rows; ++row) {
            const state::Result_Entry& r = g.tournament.TAB_RESULT[static_cast<std::size_t>(row)];
            if (!r.decided()) continue;
            // The place advances only on decided rows, so a gap would pull later winners up a
            // slot. With rows 16 and 17 decided, the names stand at 93 and 243.
            const double down = group.step * place++;
            canvas.text(group.name.x, group.name.y + down, r.name, ink);
            bracketFlag(canvas, shell::flagPicture(r.flag), {group.flag.x, group.flag.y + down});
        }
    }
}

}  // namespace tournament
