/*
 * Draws a player's six skills as bars with percentages, and works those percentages out. The
 * arrays are indexed by skill in one shared order, so position alone ties a value to its label
 * picture, its row and its percentage. Skill_Bars returns the numbers it wrote, while
 * keepUserPercents gets them from the user's profile without drawing.
 */
#include "shell/skill_bars.h"

#include <algorithm>
#include <string>

namespace shell {

namespace {

constexpr runtime::Color kTrack{64, 64, 64, 255};
constexpr runtime::Color kFill = runtime::kGreen;

// A name left out at the end would still compile, as a null pointer.
constexpr std::array<const char*, kSkills> kLabels{
    "Titre_Clear", "Titre_Drop_Net", "Titre_Drive_Smash",
    "Titre_Serve", "Titre_Speed",    "Titre_Stamina",
};

constexpr double kRowStep = 55;
constexpr double kTrackTop = 15;
constexpr double kTrackBottom = 25;
constexpr double kLabelX = 40;
constexpr double kPercentX = 260;
constexpr double kPercentY = -10;
constexpr std::array<double, 3> kMarks{100, 200, 300};
constexpr double kMarkWidth = 4;
// Beyond any screen: a damaged profile's huge skill still draws a sane rectangle.
constexpr double kLongestFill = 2000;

// The radius is half the shorter side, so the corners fit even a short fill: the track, 10 high,
// gets 5, and a fill 4 long gets 2.
void bar(runtime::Canvas& canvas, double x1, double y1, double x2, double y2, runtime::Color c) {
    const double radius = std::min((y2 - y1) / 2, (x2 - x1) / 2);
    canvas.roundRect(x1, y1, x2, y2, radius, c, false);
}

}  // namespace

SkillValues skillPercents(const SkillValues& skills) {
    SkillValues percents{};
    for (std::size_t i = 0; i < skills.size(); ++i) percents[i] = skillPercent(skills[i]);
    return percents;
}

SkillValues Skill_Bars(runtime::Canvas& canvas, double x0, double y0, const SkillValues& skills) {
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const double yi = y0 + kRowStep * static_cast<double>(i);
        canvas.picture(runtime::PictureDraw{kLabels[i], 0, x0 + kLabelX, yi});
        bar(canvas, x0, yi + kTrackTop, x0 + kSkillFullScale, yi + kTrackBottom, kTrack);
        const double length = std::min(static_cast<double>(skills[i]), kLongestFill);
        // A skill of zero or less gets no fill, since a negative length would put the right edge
        // left of x0 and make the radius negative.
        if (length > 0) bar(canvas, x0, yi + kTrackTop, x0 + length, yi + kTrackBottom, kFill);
        // Drawn after the fill and in the track's colour, the marks cut it at every hundred
        // points.
        for (double mark : kMarks) {
            canvas.line(x0 + mark, yi + kTrackTop, x0 + mark, yi + kTrackBottom, kMarkWidth,
                        kTrack);
        }
    }
    runtime::TextStyle style;
    style.font = "font9";
    style.color = kFill;
    // Worked out from the skills before the cut to kLongestFill: 2400 draws a fill of 2000 but
    // reads 800 %.
    const SkillValues percents = skillPercents(skills);
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const double yi = y0 + kRowStep * static_cast<double>(i);
        canvas.text(x0 + kPercentX, yi + kPercentY, std::to_string(percents[i]) + " %", style);
    }
    return percents;
}

SkillValues userSkills(const state::GameValues& g) {
    return {g.profile.XP.Clear, g.profile.XP.Drop,  g.profile.XP.Drive,
            g.profile.XP.Serve, g.profile.XP.Speed, g.profile.XP.Stamina};
}

void keepUserPercents(state::GameValues& g) {
    g.card.P.assign(skillPercents(userSkills(g)));
}

}  // namespace shell
