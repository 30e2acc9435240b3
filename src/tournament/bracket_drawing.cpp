/*
 * Draws the tournament bracket in two separate passes: drawBracketFrame lays down the headings,
 * title block, tree and entrants, and drawBracketResults writes the decided winners beside their
 * lines. Both only read the game values, so the picture follows TT and TAB_RESULT as they stand at
 * each call. Places come from the layout tables, where the screen argument changes only the
 * headings and the round-1 winners' names. Entrants and winners share drawName, which fits long
 * names to the screen.
 */
#include "tournament/bracket_drawing.h"

#include <algorithm>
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

void drawTitleBlock(runtime::Canvas& canvas, const state::GameValues& g) {
    const Open* o = bracketTitleOpen(g.shell.CPU_ADV, g.shell.DEMO);
    if (o == nullptr) return;
    runtime::TextStyle ink = style(kBracketFont, o->titleColor);
    ink.wrapWidth = kTitleWrap;
    canvas.text(kTierTextAt.x, kTierTextAt.y, tierOf(*o).text, ink);
    canvas.text(o->titleX, kTitleY, o->title, ink);
    bracketFlag(canvas, o->hostFlagPicture, kHostFlagAt);
}

// The tree's lines are runs of whole pixels, both ends included, so they are drawn as filled
// one-pixel rectangles: a rectangle covers its pixels whole on every renderer, where a
// line's soft edges would fall across two rows.
void horizontal(runtime::Canvas& canvas, double x1, double x2, double y) {
    // The ends may come in either order: the champion's line is given as 800 to 651 and becomes a
    // rectangle from 651 to 801. The + 1 takes in the last pixel; without it the first column
    // would end short of pixel 200 and leave a gap before the next column at 201.
    const auto [from, to] = std::minmax(x1, x2);
    canvas.rect(from, y, to + 1, y + kTreeLineWidth, kTreeLine, false);
}

void vertical(runtime::Canvas& canvas, double x, double y1, double y2) {
    const auto [from, to] = std::minmax(y1, y2);
    canvas.rect(x, from, x + kTreeLineWidth, to + 1, kTreeLine, false);
}

// A name too long for the room left before the screen's edge is drawn smaller, from the
// same place.
void drawName(runtime::Canvas& canvas, runtime::Vec2 at, std::string_view text,
              const runtime::TextStyle& ink) {
    const double room = kNameRightEdge - at.x;
    const double width = canvas.measure(text, ink).x;
    // A start at or past the edge leaves no positive room and would give a zero or negative scale,
    // so such a name keeps its size.
    if (width <= room || room <= 0) {
        canvas.text(at.x, at.y, text, ink);
        return;
    }
    runtime::TextStyle fitted = ink;
    // With 100 px of room and a name 125 px wide the scale is multiplied by 0.8. Working on a copy
    // keeps the caller's style at full size for the next name.
    fitted.scale *= room / width;
    canvas.text(at.x, at.y, text, fitted);
}

void drawSlots(runtime::Canvas& canvas, const TreeColumn& c) {
    for (int k = 0; k < c.slots; ++k) horizontal(canvas, c.left, c.right, c.slotY(k));
}

// Joins slots 0 and 1, 2 and 3, and so on. The middle of each connector must meet a line of the
// next column: the first one runs from 65 to 103, and its middle, 84, is round 2's firstY.
// Changing one column's firstY or step therefore means changing the columns after it.
void drawConnectors(runtime::Canvas& canvas, const TreeColumn& c) {
    for (int k = 0; k + 1 < c.slots; k += 2) vertical(canvas, c.right, c.slotY(k), c.slotY(k + 1));
}

void drawEntrants(runtime::Canvas& canvas, const state::GameValues& g) {
    const runtime::TextStyle code = style(kCodeFont);
    const runtime::TextStyle ink = style(kBracketFont);
    for (int t = 0; t < state::kBracketEntries; ++t) {
        const state::Roster_Entry& e = g.tournament.TT[static_cast<std::size_t>(t)];
        const double y = kEntrantTextY + kEntrantStep * t;
        canvas.text(kEntrantCodeX, y, e.code, code);
        drawName(canvas, {kEntrantNameX, y}, e.name, ink);
        bracketFlag(canvas, shell::flagPicture(e.flag),
                    {kEntrantFlagAt.x, kEntrantFlagAt.y + kEntrantStep * t});
    }
}

}  // namespace

const Open* bracketTitleOpen(int cpuAdv, state::PlayMode mode) {
    const bool quick = mode == state::PlayMode::QuickPlay;
    // The limit depends on the mode, and the index is checked against it before shownOpen is
    // called. Index 15 is the last one accepted outside quick play.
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
            // The layout's static_asserts make the groups cover rows 0 to 30 without a gap, which
            // keeps this index inside TAB_RESULT.
            const state::Result_Entry& r = g.tournament.TAB_RESULT[static_cast<std::size_t>(row)];
            if (!r.decided()) continue;
            // Only decided rows advance the place: the second decided quarter-final winner is
            // written at 168 + 300 = 468, whichever row holds it.
            const double down = group.step * place++;
            drawName(canvas, {group.name.x, group.name.y + down}, r.name, ink);
            bracketFlag(canvas, shell::flagPicture(r.flag), {group.flag.x, group.flag.y + down});
        }
    }
}

}  // namespace tournament
