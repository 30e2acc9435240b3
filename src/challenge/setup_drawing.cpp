/*
 * Paints a whole setup screen from back to front, for career and quick play alike. drawSetup lays
 * down the map and its markers, then the opponent's half of the lower panel, passes the user's
 * half to drawUserPanel, and ends with the texts that must lie on top. The caller supplies what
 * differs: the layout, the user's side, the opponent's row and an optional preset town. The game
 * values are only read here.
 */
#include "challenge/setup_drawing.h"

#include "challenge/opponents.h"

namespace challenge {

namespace {

// Still pictures show sub-image 1, flags sub-image 0; the animated ones follow the clock.
constexpr double kStill = 1;
constexpr double kFlagFrame = 0;
constexpr double kFlagScale = 1.7;
constexpr double kSmallText = 0.6;
constexpr double kStarScale = 0.1;
constexpr double kPreviewScale = 1.2;
constexpr double kLengthX = 411;

// The two skill blocks: the track's left end, and its top at 500 (15 below the block's
// origin) in panel coordinates.
constexpr double kUserBarsX = 60;
constexpr double kOpponentBarsX = 477;
constexpr double kBarsY = 485;

void picture(runtime::Canvas& canvas, std::string_view name, double frame, double x, double y,
             double scale = 1, double angle = 0) {
    runtime::PictureDraw p{name, frame, x, y};
    p.xscale = scale;
    p.yscale = scale;
    p.angle = angle;
    canvas.picture(p);
}

void text(runtime::Canvas& canvas, double x, double y, std::string_view words,
          const runtime::TextStyle& style, double scale = 1) {
    // The style is copied because its scale is replaced; one panel style can then serve both the
    // full-size names and the 0.6 labels.
    runtime::TextStyle s = style;
    s.scale = scale;
    canvas.text(x, y, words, s);
}

runtime::TextStyle panelStyle() {
    runtime::TextStyle s;
    s.font = "font5";
    s.color = runtime::kWhite;
    return s;
}

runtime::TextStyle greenStyle() {
    runtime::TextStyle s;
    s.font = "font9";
    s.color = runtime::kGreen;
    return s;
}

}  // namespace

// The strings become the result's own, so it stays valid if the table row is rewritten. The row's
// lock texts and town are left out, as the user's half does not show them.
UserSide presetSide(const state::CPU_Entry& p) {
    UserSide user;
    user.flag = p.flag;
    user.name = p.name;
    user.label = p.label;
    user.star = p.star;
    user.code = p.code;
    user.preview = p.preview;
    user.skills = p.skills;
    return user;
}

void drawUserPanel(runtime::Canvas& canvas, const UserSide& user, runtime::Vec2 frame,
                   runtime::Vec2 preview, double d, double clock) {
    picture(canvas, "Titre_My_Player", kStill, 200, 255 + d);
    picture(canvas, shell::flagPicture(user.flag), kFlagFrame, 135, 350 + d, kFlagScale);
    const runtime::TextStyle panel = panelStyle();
    text(canvas, 60, 410 + d, user.name, panel);
    text(canvas, 250, 330 + d, user.label, panel, kSmallText);
    if (!user.star.empty()) picture(canvas, user.star, clock, 300, 310 + d, kStarScale);
    text(canvas, 260, 370 + d, user.code, panel, kSmallText);
    // The frame goes first so that the preview stands on top of it.
    picture(canvas, "grillage", kStill, frame.x, frame.y + d);
    picture(canvas, user.preview, clock, preview.x, preview.y + d, kPreviewScale);
    shell::Skill_Bars(canvas, kUserBarsX, kBarsY + d, user.skills);
}

void drawGameLength(runtime::Canvas& canvas, const state::GameValues& g) {
    runtime::TextStyle length = greenStyle();
    length.align = runtime::Align::Center;
    // A negative choice turns into a huge index, so the one size test covers both ends: -1 and a
    // value past the table both show 0 points.
    const std::size_t pick = static_cast<std::size_t>(g.challenge.POINTS_FLAG);
    const int points = pick < g.challenge.TAB_POINTS.size() ? g.challenge.TAB_POINTS[pick] : 0;
    // These heights take no panel offset: a change to i_D moves the panel but not the length.
    text(canvas, kLengthX, 1171, "MATCH", length);
    text(canvas, kLengthX, 1201, "POINTS", length);
    text(canvas, kLengthX, 1231, std::to_string(points), length, 2);
}

void drawSetup(runtime::Canvas& canvas, const state::GameValues& g, const SetupLayout& layout,
               const UserSide& user, const state::CPU_Entry& opponent,
               std::optional<runtime::Vec2> presetTown, double clock) {
    const double d = g.challenge.i_D;

    picture(canvas, "MapWorld3", kStill, 417, 330);
    // Both modes mark all the career towns, and the chosen ones must come after them. The first
    // preset's town, 120, 330, is also that of career opponent 3, so its lime marker would lie
    // under the plain one if drawn earlier.
    for (const Opponent& o : kOpponents) picture(canvas, "Point_Town", clock, o.townX, o.townY);
    picture(canvas, "Point_Town_Blind", clock, opponent.townX, opponent.townY);
    if (presetTown) picture(canvas, "Point_Town_Blind_Lime", clock, presetTown->x, presetTown->y);
    picture(canvas, "Titre_World_Challenge", kStill, 417, 60);

    picture(canvas, "Versus", kStill, 420, 600 + d);
    picture(canvas, "Titre_CPU_orang", kStill, 560, 255 + d);
    picture(canvas, shell::flagPicture(opponent.flag), kFlagFrame, 552, 350 + d, kFlagScale);

    const runtime::TextStyle panel = panelStyle();
    text(canvas, 477, 410 + d, opponent.name, panel);
    text(canvas, 657, 330 + d, opponent.label, panel, kSmallText);
    text(canvas, 677, 370 + d, opponent.code, panel, kSmallText);
    picture(canvas, opponent.star, clock, 705, 310 + d, kStarScale);

    picture(canvas, "grillage_orang", kStill, layout.opponentFrame.x, layout.opponentFrame.y + d);
    picture(canvas, opponent.preview, clock, layout.opponentPreview.x, layout.opponentPreview.y + d,
            kPreviewScale, 180);
    shell::Skill_Bars(canvas, kOpponentBarsX, kBarsY + d, opponent.skills);
    drawUserPanel(canvas, user, layout.userFrame, layout.userPreview, d, clock);

    const runtime::TextStyle lock = greenStyle();
    // Written for every row, open or locked, so the row's own strings decide what shows. Coming
    // after the flag, they lie over it.
    text(canvas, 527, 360 + d, opponent.lock1, lock);
    text(canvas, 527, 392 + d, opponent.lock2, lock);

    if (layout.quickPlay) drawGameLength(canvas, g);
}

}  // namespace challenge
