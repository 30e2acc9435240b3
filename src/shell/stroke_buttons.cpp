/*
 * Swaps a stroke button's picture as a finger lands, lifts or slides off, and checks at compile
 * time that each button class uses its own table row.
 */
#include "shell/stroke_buttons.h"

#include <string>

namespace shell {

void StrokeButton::create() {
    touchable = true;
    picture = std::string(entry_.normal);
    animSpeed = 0;
    depth = -1000;  // above anything else on the court layer
}

void StrokeButton::onPress() {
    picture = std::string(entry_.pressed);
}

void StrokeButton::onRelease() {
    picture = std::string(entry_.normal);
}

void StrokeButton::onLeave() {
    picture = std::string(entry_.normal);
}

}  // namespace shell

namespace shell {
namespace {
// The classes pick their row by index, so reordering the table alone would give them another
// button's pictures.
constexpr bool kindsMatch() {
    return kStrokeButtons[0].kind == std::string_view(Button_Clear::kKind) &&
           kStrokeButtons[1].kind == std::string_view(Button_Drop::kKind) &&
           kStrokeButtons[2].kind == std::string_view(Button_Drive::kKind);
}
static_assert(kindsMatch(), "each stroke button class must take its own row");
}  // namespace
}  // namespace shell
