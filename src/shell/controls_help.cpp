#include "shell/controls_help.h"

#include <algorithm>
#include <string>
#include <utility>

#include "rally/rally.h"
#include "shell/back_buttons.h"
#include "shell/controls_help_pages.h"
#include "shell/touch_controls.h"

namespace shell {

namespace {

// A dark strip under each line down the court, so the green text reads over the floor
// and over the player running through it.
constexpr runtime::Color kStrip{4, 20, 12, 150};
constexpr double kStripPadX = 10;
constexpr double kStripPadY = 3;
constexpr double kStripRadius = 8;

// Over the floor and the page panel, under the player's shadow and everything after it.
constexpr double kControllerDepth = 30;
constexpr double kCourtDepth = 1000;
// Buttons sit above everything else on the court layer, as the stroke buttons do.
constexpr double kButtonDepth = -1000;

}  // namespace

void HelpController::create() {
    state::GameValues& g = values();
    state::offerRallyHost(*this, host_);
    g.help.Curseur = 0;
    // No serve is pending and nothing is won, so the player only runs, aims and swings.
    g.match.clearResult();
    g.aim.i_Pair = 0;
    g.userFatigue.restWithServe();
    if (quickPlay_) {
        // In memory only: quick play never saves.
        g.profile.XP = {};
        g.profile.XP_General = 0;
    }
    g.profile.JO_Color = 2;
    // The player reads its outfit and speed when it is made, so they are set first.
    world().create(rally::JO::kKind, kHelpPlayerAt.x, kHelpPlayerAt.y);
    fillHelpTable(g);
    depth = kControllerDepth;
}

void HelpController::draw(runtime::Canvas& canvas) const {
    const state::GameValues& g = values();
    const auto page = static_cast<std::size_t>(std::clamp(g.help.Curseur, 0, kHelpPages - 1));

    runtime::PictureDraw art;
    art.name = g.help.Tab_HELP[0][page];
    art.x = kHelpPicturePlace.x;
    art.y = kHelpPicturePlace.y;
    art.xscale = kHelpPictureScale;
    art.yscale = kHelpPictureScale;
    canvas.picture(art);

    runtime::TextStyle style;
    style.font = "Font11";
    style.color = runtime::kGreen;
    style.align = runtime::Align::Left;
    for (std::size_t row = 1; row < kHelpRows; ++row) {
        const std::string& line = g.help.Tab_HELP[row][page];
        const HelpLinePlace at = kHelpLinePlaces[row];
        // The first line stands in the page's panel, which is dark already.
        if (row > 1 && !line.empty()) {
            const runtime::Vec2 size = canvas.measure(line, style);
            canvas.roundRect(at.x - kStripPadX, at.y - kStripPadY, at.x + size.x + kStripPadX,
                             at.y + size.y + kStripPadY, kStripRadius, kStrip, false);
        }
        canvas.text(at.x, at.y, line, style);
    }
}

void H_Arrow_Left::create() {
    PictureButton::create();
    depth = kButtonDepth;
}

void H_Arrow_Left::act() {
    state::GameValues& g = values();
    if (g.help.Curseur > 0) --g.help.Curseur;
}

void H_Arrow_Right::create() {
    PictureButton::create();
    depth = kButtonDepth;
}

void H_Arrow_Right::act() {
    state::GameValues& g = values();
    if (g.help.Curseur < kHelpPages - 1) ++g.help.Curseur;
}

void HELP_Court::create() {
    depth = kCourtDepth;
}

void HELP_Court::draw(runtime::Canvas& canvas) const {
    canvas.picture(runtime::PictureDraw{"BG_Help", 0, 0, 0});
}

namespace {

runtime::Screen helpScreen(const char* name, const char* controller, const char* back) {
    rally::HostParts parts;
    parts.name = name;
    parts.backdrop = {{HELP_Court::kKind, 0, 0}};
    parts.controller = {controller, 0, 0};
    parts.buttons = {
        {H_Arrow_Left::kKind, kHelpArrowLeftAt.x, kHelpArrowLeftAt.y},
        {H_Arrow_Right::kKind, kHelpArrowRightAt.x, kHelpArrowRightAt.y},
        {back, kHelpBackAt.x, kHelpBackAt.y},
    };
    addTouchControls(parts.touchControls, state::kAllStrokes);
    return rally::helpScreen(std::move(parts), kHelpCrossAt);
}

}  // namespace

void registerControlsHelp(runtime::Catalog& catalog) {
    catalog.addKind<GESTION_HELP>();
    catalog.addKind<GESTION_HELP_DEMO>();
    catalog.addKind<H_Arrow_Left>();
    catalog.addKind<H_Arrow_Right>();
    catalog.addKind<HELP_Court>();
    catalog.addScreen(helpScreen(kHelpScreen, GESTION_HELP::kKind, Return::kKind));
    catalog.addScreen(
        helpScreen(kHelpDemoScreen, GESTION_HELP_DEMO::kKind, Return_Training_Demo::kKind));
}

}  // namespace shell
