/*
 * Holds the touch test and the drawing shared by the text menus, with no state of its own. A
 * controller takes the pointer from firstTouch and passes it with the same label and y to
 * menuLabelPressed and drawMenuLabel; both go through over(), so a label turns white exactly where
 * a press would count. The x positions come from the shell values, which must be set beforehand.
 */
#include "shell/text_menu.h"

#include "shell/translations.h"
#include "state/game_values.h"

namespace shell {

namespace {

constexpr runtime::Color kOrange{255, 160, 64, 255};
runtime::TextStyle labelStyle(runtime::Color colour) {
    runtime::TextStyle style;
    style.font = kMenuLabelFont;
    style.color = colour;
    return style;
}

bool over(const runtime::World& world, const Pointer& pointer, std::string_view label, double y) {
    const double x = world.values<state::GameValues>().shell.L_Txt1;
    // Measured in the font it is drawn with; the colour is only there to complete the style. A
    // label 200 by 60 at x 160 and y 360 covers 160 to 360 across and 360 to 420 down.
    const runtime::Vec2 size = world.measureText(label, labelStyle(kOrange));
    return pointer.valid && runtime::pointInRect(pointer.at, {x, y, x + size.x, y + size.y});
}

}  // namespace

Pointer firstTouch(const runtime::World& world) {
    const runtime::Touch& t = world.input().touch(0);
    // A hovering pointer is valid too, so it can highlight a label without pressing it.
    return Pointer{t.position, t.hovering || t.held || t.pressed, t.pressed};
}

void useMenuSubtitles(runtime::World& world) {
    // Nothing here sets the locale back, and repeating the call every frame changes nothing more.
    if (world.services().language != "en") world.values<state::GameValues>().shell.locale = 1;
}

bool menuLabelPressed(runtime::World& world, const Pointer& pointer, std::string_view label,
                      double y) {
    // Without a press the label is not even measured.
    if (!pointer.pressed || !over(world, pointer, label, y)) return false;
    world.sound().play("Snd_Menu_Valid", 10);
    return true;
}

void drawMenuSubtitle(const runtime::World& world, runtime::Canvas& canvas, std::string_view key,
                      double labelY) {
    if (world.services().language == "en") return;
    const auto& g = world.values<state::GameValues>();
    runtime::TextStyle style;
    style.font = "Font18_Start_Traduction";
    style.color = runtime::kGreen;
    // Text reads the column of the current locale, so useMenuSubtitles has to run first. A label
    // at 360 has its subtitle at 440.
    canvas.text(g.shell.L_Txt2, labelY + 80, Text(g, key), style);
}

void drawMenuLabel(const runtime::World& world, runtime::Canvas& canvas, const Pointer& pointer,
                   std::string_view label, double y) {
    const double x = world.values<state::GameValues>().shell.L_Txt1;
    canvas.text(x, y, label,
                labelStyle(over(world, pointer, label, y) ? runtime::kWhite : kOrange));
}

}  // namespace shell
