/*
 * Draws a name tag under each of the two players, reading their positions from the world and their
 * names and flags from the shared game values on each draw. Nothing is kept between frames, so a
 * tag follows its player by itself.
 */
#include "play/name_tags.h"

#include <string>

#include "rally/rally.h"
#include "shell/countries.h"

namespace play {

namespace {

// Painted from back to front: plate, outline, flag, name. For a player at 400, 300 the plate runs
// from 321, 390 to 554, 420.
void drawTag(runtime::Canvas& canvas, const runtime::Object& player, int flag,
             const std::string& name, runtime::Color colour) {
    const double px = player.x;
    const double py = player.y;
    const TagLayout& t = kTagLayout;
    canvas.rect(px + t.plate.left, py + t.plate.top, px + t.plate.right, py + t.plate.bottom,
                kTagPlate, false);
    canvas.rect(px + t.outline.left, py + t.outline.top, px + t.outline.right,
                py + t.outline.bottom, kTagOutline, true);
    canvas.picture(runtime::PictureDraw{shell::flagPicture(flag), 0, px + t.flag.x, py + t.flag.y,
                                        t.flagScale, t.flagScale});
    runtime::TextStyle style;
    style.font = "font2";
    style.color = colour;
    canvas.text(px + t.name.x, py + t.name.y, name, style);
}

}  // namespace

void Find_Players::create() {
    depth = kTagDepth;
}

void Find_Players::draw(runtime::Canvas& canvas) const {
    const state::GameValues& v = values();
    // Each player is looked up separately, so one that is absent loses only its own tag.
    if (const runtime::Object* jo = world().find(rally::JO::kKind)) {
        drawTag(canvas, *jo, v.profile.Pays_Player, v.shell.username, kUserNameColour);
    }
    if (const runtime::Object* adv = world().find(rally::ADV::kKind)) {
        drawTag(canvas, *adv, v.opponentSetup.Pays_ADV_Flag, v.opponentSetup.Pays_ADV,
                kOpponentNameColour);
    }
}

}  // namespace play
