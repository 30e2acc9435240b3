#include "shell/experience_level.h"

#include <array>
#include <limits>
#include <string>

namespace shell {

namespace {

struct LevelRow {
    int upTo;  // the highest total of the level
    ExperienceLevel level;
};

constexpr std::array<LevelRow, 4> kLevels{{
    {1000, {"ROOKIE", ""}},
    {2000, {"ADVANCED", "Star_Move1"}},
    {4000, {"PRO", "Star_Move2"}},
    {std::numeric_limits<int>::max(), {"MASTER", "Star_Move3"}},
}};

// Room between the name and its star.
constexpr double kStarGap = 12;
// The star pictures are painted 320 pixels square, so drawn at a tenth they are 32 wide.
constexpr double kStarDrawnWidth = 320 * kLevelStarScale;

}  // namespace

ExperienceLevel experienceLevel(int xp) {
    for (const LevelRow& row : kLevels) {
        if (xp <= row.upTo) return row.level;
    }
    return kLevels.back().level;
}

void Experience_Level(runtime::Canvas& canvas, double x, double y, int xp, double frame,
                      const runtime::TextStyle& style) {
    const ExperienceLevel level = experienceLevel(xp);
    canvas.text(x, y, level.name, style);
    if (level.star.empty()) return;
    const runtime::Vec2 size = canvas.measure(level.name, style);
    double middle = y + size.y / 2;
    if (style.valign == runtime::VAlign::Middle) middle = y;
    if (style.valign == runtime::VAlign::Bottom) middle = y - size.y / 2;
    double left = x;
    if (style.align == runtime::Align::Center) left = x - size.x / 2;
    if (style.align == runtime::Align::Right) left = x - size.x;
    // The star's origin is its centre.
    const double half = kStarDrawnWidth / 2;
    runtime::PictureDraw star{level.star, frame, left + size.x + kStarGap + half, middle};
    star.xscale = kLevelStarScale;
    star.yscale = kLevelStarScale;
    canvas.picture(star);
}

}  // namespace shell
