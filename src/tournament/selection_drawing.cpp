/*
 * Draws the part that both selection screens share, back to front: the map, the towns, the title,
 * then the marker and card of the Open chosen by CPU_ADV. It only reads the game values, so the
 * controllers must have filled TAB_MAP and TAB_GAME first. The layout passed in is what sets the
 * career card apart from the quick-play one.
 */
#include "tournament/selection_drawing.h"

#include <string>

#include "shell/countries.h"
#include "tournament/open_table.h"

namespace tournament {

namespace {

constexpr runtime::Color kTextColor{255, 255, 255, 255};
// Still pictures show sub-image 1, card pictures and flags sub-image 0.
constexpr double kStill = 1;
constexpr double kCardFrame = 0;
constexpr double kTownScale = 0.5;
constexpr double kVenueScale = 0.8;

void picture(runtime::Canvas& canvas, std::string_view name, double frame, runtime::Vec2 at,
             double scale = 1) {
    // The one scale is applied to both axes, so pictures keep their proportions.
    runtime::PictureDraw p{name, frame, at.x, at.y};
    p.xscale = scale;
    p.yscale = scale;
    canvas.picture(p);
}

void centred(runtime::Canvas& canvas, runtime::Vec2 at, std::string_view words,
             std::string_view font) {
    runtime::TextStyle s;
    s.font = std::string(font);
    s.color = kTextColor;
    s.align = runtime::Align::Center;
    canvas.text(at.x, at.y, words, s);
}

runtime::Vec2 at(const state::MapPoint& p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

}  // namespace

void drawSelection(runtime::Canvas& canvas, const state::GameValues& g, const CardLayout& layout,
                   double clock) {
    const auto& t = g.tournament;
    picture(canvas, "MapWorld3", kStill, {417, 330});
    // Drawn before the marker, which then lies over its town at twice this scale.
    for (const Open& o : kOpenTable) picture(canvas, "Point_Town", clock, at(o.town), kTownScale);

    picture(canvas, "Titre_World_SERIES", kStill, {417, 60});
    // The cast turns a negative choice into a huge number, so the single test below catches both
    // ends. The map, towns and title are still shown in that case; only the marker and card are
    // left out.
    const std::size_t c = static_cast<std::size_t>(g.shell.CPU_ADV);
    if (c >= t.TAB_GAME.size()) return;
    picture(canvas, "Point_Town_Blind", clock, at(t.TAB_MAP[c]));

    const state::Open_Card& card = t.TAB_GAME[c];
    centred(canvas, layout.name, card.name, "font10");
    picture(canvas, shell::flagPicture(card.flag), kCardFrame, layout.flag);
    centred(canvas, layout.entry, card.entry, "font3");
    centred(canvas, layout.reward, card.reward, "font3");
    picture(canvas, card.badge, kCardFrame, layout.badge);
    picture(canvas, card.venue, kCardFrame, layout.venue, kVenueScale);
}

}  // namespace tournament
