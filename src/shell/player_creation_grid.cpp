/*
 * Runs the name grid: lateStepOverlay turns key presses into cursor moves and selections, and
 * drawOverlay paints the characters, the cursor and the name typed so far. The cursor itself lives
 * in the shared game values, where the touch arrows also step it; shown_ is only a settled copy
 * for drawing. It is taken before the keys are read, so a key's move shows from the next late step
 * on.
 */
#include "shell/player_creation_grid.h"

#include <array>

#include "runtime/input.h"

namespace shell {

namespace {

constexpr runtime::Color kTextColor{255, 255, 255, 255};
constexpr double kCursorScale = 3;

struct KeyMove {
    int key;
    CursorMove move;
};
constexpr std::array<KeyMove, 4> kKeyMoves{{
    {runtime::keys::Left, CursorMove::Left},
    {runtime::keys::Right, CursorMove::Right},
    {runtime::keys::Up, CursorMove::Up},
    {runtime::keys::Down, CursorMove::Down},
}};

runtime::TextStyle font5() {
    runtime::TextStyle style;
    style.font = "font5";
    style.color = kTextColor;
    return style;
}

}  // namespace

void Name_Input::create() {
    setCursor(values(), Cursor{});
}

void Name_Input::lateStepOverlay() {
    auto& g = values();
    // A touch arrow may have stepped the cursor off the grid this frame; it is shown where
    // the rules will put it, never outside for a frame.
    shown_ = cursorOf(g);
    settleCursor(shown_);

    const runtime::Input& input = world().input();
    // Starts from the stored cursor, not from shown_, and settles once after all four keys, so
    // Left and Right pressed in one frame cancel out even at a grid edge.
    Cursor c = cursorOf(g);
    for (const KeyMove& k : kKeyMoves) {
        if (input.keyPressed(k.key)) nudgeCursor(c, k.move);
    }
    settleCursor(c);
    setCursor(g, c);
    if (input.keyPressed(runtime::keys::S)) selectAt(g.shell.username, c, SelectForm::Keyboard);
}

void Name_Input::drawOverlay(runtime::Canvas& canvas) const {
    const double w = world().width();
    const double h = world().height();
    const runtime::TextStyle style = font5();

    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Entry 13, "D", falls in column 1 of row 1 and is drawn at x 97, y h - 332.
        const double c = static_cast<double>(i % kGridColumns);
        const double r = static_cast<double>(i / kGridColumns);
        canvas.text(32 + 65 * c, h - 380 + 48 * r, characters.substr(i, 1), style);
    }
    canvas.text(w / 2 + 110, h - 235, "DEL", style);
    canvas.text(w / 2 + 230, h - 235, "END", style);

    if (shown_.menu == 0) {
        canvas.picture(runtime::PictureDraw{"EDIT_Cursor_Grid", 0, 45 + 65.0 * shown_.horz,
                                            h - 350 + 48.0 * shown_.vert, kCursorScale,
                                            kCursorScale});
    } else {
        canvas.picture(runtime::PictureDraw{"EDIT_Cursor_Row", 0, w / 2 + 152 + 122.0 * shown_.horz,
                                            h - 208, kCursorScale, kCursorScale});
    }

    runtime::TextStyle name = style;
    name.align = runtime::Align::Center;
    canvas.text(w / 2, 580, values().shell.username, name);
}

}  // namespace shell
