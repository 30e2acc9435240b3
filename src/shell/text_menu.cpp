#include "shell/text_menu.h"

#include "shell/translations.h"
#include "state/game_values.h"

namespace shell {

Pointer firstTouch(const runtime::World& world) {
    const runtime::Touch& t = world.input().touch(0);
    return Pointer{t.position, t.hovering || t.held || t.pressed, t.pressed};
}

bool menuItem(runtime::Canvas& canvas, const Pointer& pointer, std::string_view label, double x,
              double y, std::string_view font, runtime::Color normal) {
    runtime::TextStyle style;
    style.font = std::string(font);
    const runtime::Vec2 size = canvas.measure(label, style);
    const runtime::Rect area{x, y, x + size.x, y + size.y};
    const bool over = pointer.valid && runtime::pointInRect(pointer.at, area);
    style.color = over ? runtime::kWhite : normal;
    canvas.text(x, y, label, style);
    return over && pointer.pressed;
}

void menuSubtitle(runtime::World& world, runtime::Canvas& canvas, std::string_view key,
                  double labelY) {
    if (world.services().language == "en") return;
    auto& g = world.values<state::GameValues>();
    g.shell.locale = 1;
    runtime::TextStyle style;
    style.font = "Font18_Start_Traduction";
    style.color = runtime::Color{0, 255, 0, 255};
    canvas.text(g.shell.L_Txt2, labelY + 80, Text(g, key), style);
}

bool menuLabel(runtime::World& world, runtime::Canvas& canvas, const Pointer& pointer,
               std::string_view label, double y) {
    constexpr runtime::Color kOrange{255, 160, 64, 255};
    const auto& g = world.values<state::GameValues>();
    if (!menuItem(canvas, pointer, label, g.shell.L_Txt1, y, "Font18_Accueil", kOrange))
        return false;
    world.sound().play("Snd_Menu_Valid", 10);
    return true;
}

}  // namespace shell
