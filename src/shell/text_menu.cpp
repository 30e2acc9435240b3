#include "shell/text_menu.h"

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

}  // namespace shell
