/*
 * Draws the match scoreboard and the drill scoreboard, and clears the values they show when either
 * is created. Both read the shared Cligno to choose which half gets a filled box, but each gives
 * its numbers a different meaning. The match board sets Cligno itself, from the serve states of
 * the two players, while the drill board only resets it. Until Cligno is 1 or 2, a board shows its
 * frame and labels without any numbers.
 */
#include "play/scoreboards.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "play/match_rules.h"
#include "rally/rally.h"
#include "shell/countries.h"

namespace play {

namespace {

constexpr double kFrameRadius = 14;
constexpr double kBoxRadius = 10;
constexpr double kDividerWidth = 2;
constexpr double kFlagScale = 0.6;
constexpr double kLabelScale = 1.3;
// The shaded divider of the drill board, as short even steps.
constexpr int kShadeSteps = 18;
constexpr runtime::Color kShadeFrom{128, 128, 128, 255};
constexpr runtime::Color kShadeTo{64, 64, 64, 255};

// Cligno: the server highlighted, or the last drill shuttle's result.
constexpr int kOpponentSide = 1;
// The values 1 and 2 serve both boards: 2 is the user's serve on the match board and a shuttle on
// target on the drill board. Both boards reset the field to 0 on creation, so a value left by one
// is not read with the other's meaning.
constexpr int kUserSide = 2;
constexpr int kOffTarget = 1;
constexpr int kOnTarget = 2;

runtime::TextStyle labelStyle(runtime::Color colour) {
    runtime::TextStyle s;
    s.font = "Font14";
    s.color = colour;
    s.scale = kLabelScale;
    return s;
}

runtime::TextStyle centred(const char* font, runtime::Color colour) {
    runtime::TextStyle s;
    s.font = font;
    s.color = colour;
    s.align = runtime::Align::Center;
    return s;
}

// The match board's styles, made once: each holds its font's name, and the board draws
// six texts a frame.
struct MatchBoardStyles {
    runtime::TextStyle labelWhite = labelStyle(runtime::kWhite);
    runtime::TextStyle labelRed = labelStyle(kScoreRed);
    runtime::TextStyle labelGreen = labelStyle(kScoreGreen);
    runtime::TextStyle scoreInk = centred("Font15", kScoreInk);
    runtime::TextStyle scoreRed = centred("Font15", kScoreRed);
    runtime::TextStyle scoreGreen = centred("Font15", kScoreGreen);
};

// The styles are built at the first call and live until the program ends, so the reference can be
// held through a draw.
const MatchBoardStyles& matchBoardStyles() {
    static const MatchBoardStyles styles;
    return styles;
}

// A score as text, written into `digits` (which outlives the draw call).
std::string_view scoreText(int score, std::array<char, 12>& digits) {
    // Twelve characters hold any 32-bit int, the longest being -2147483648 with eleven.
    // std::to_chars writes no terminator, so the length has to come from the end pointer it
    // returns.
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), score).ptr;
    return {digits.data(), static_cast<std::size_t>(end - digits.data())};
}

void flag(runtime::Canvas& canvas, int id, double atX, double atY) {
    canvas.picture(
        runtime::PictureDraw{shell::flagPicture(id), 0, atX, atY, kFlagScale, kFlagScale});
}

// Mixes each channel in a straight line from `a` at t = 0 to `b` at t = 1; t must stay within that
// range for the result to fit a byte. The cast cuts off the fraction, so the added 0.5 rounds to
// the nearest value: 128 to 64 at t = 0.25 gives 112. The alpha is fixed at 255, whatever the
// inputs hold.
runtime::Color between(runtime::Color a, runtime::Color b, double t) {
    const auto mixed = [t](std::uint8_t p, std::uint8_t q) {
        return static_cast<std::uint8_t>(p + (q - p) * t + 0.5);
    };
    return {mixed(a.r, b.r), mixed(a.g, b.g), mixed(a.b, b.b), 255};
}

}  // namespace

// Creating the board also starts the score afresh: both sides go back to 0, and no server is
// highlighted until one takes its stance.
void Scoreboard_M::create() {
    state::GameValues& v = values();
    v.match.Cligno = 0;
    v.match.scoreadv = 0;
    v.match.scorej = 0;
    v.match.serviceover = state::ServiceOver::None;
    depth = kScoreboardDepth;
}

// The highlight stays on the last server until the other side takes its serve stance.
void Scoreboard_M::step() {
    state::GameValues& v = values();
    // The lookup gives a plain object, so the cast is needed to read the serve state. A missing
    // player stays null through the cast and leaves the highlight as it was.
    const auto* jo = dynamic_cast<const rally::JO*>(world().find(rally::JO::kKind));
    if (jo != nullptr && jo->state == rally::JoState::WaitServe) v.match.Cligno = kUserSide;
    const auto* adv = dynamic_cast<const rally::ADV*>(world().find(rally::ADV::kKind));
    // Tested last, so the opponent takes the highlight if both sides are in their serve states in
    // the same step.
    if (adv != nullptr && adv->is(rally::AdvState::ADV_BEGIN_SERV)) v.match.Cligno = kOpponentSide;
}

void Scoreboard_M::draw(runtime::Canvas& canvas) const {
    const state::GameValues& v = values();
    const MatchBoardStyles& styles = matchBoardStyles();
    canvas.roundRect(x - 105, y - 130, x + 70, y + 130, kFrameRadius, kBoardBack, false);
    canvas.roundRect(x - 105, y - 130, x + 70, y + 130, kFrameRadius, kBoardEdge, true);
    canvas.line(x - 105, y, x + 125, y, kDividerWidth, kBoardDivider);
    flag(canvas, v.opponentSetup.Pays_ADV_Flag, x - 65, y - 75);
    flag(canvas, v.profile.Pays_Player, x - 65, y + 74);
    canvas.text(x - 90, y - 55, v.opponentSetup.Pays_ADV_Abv, styles.labelWhite);
    canvas.text(x - 90, y + 30, v.profile.Pays_Abv, styles.labelWhite);
    canvas.text(x - 99, y - 124, v.opponentSetup.Pays_ADV, styles.labelRed);
    canvas.text(x - 99, y + 95, v.shell.username, styles.labelGreen);

    const double scoreX = x + 20;
    // Each score needs its own buffer, because both views are still in use when the texts are
    // drawn below.
    std::array<char, 12> opponentDigits{};
    std::array<char, 12> userDigits{};
    const std::string_view opponent = scoreText(v.match.scoreadv, opponentDigits);
    const std::string_view user = scoreText(v.match.scorej, userDigits);
    // The server's box goes down before its score, which is then drawn in black on top; the other
    // side keeps its coloured digits. With Cligno at 0 neither branch runs and no score appears.
    if (v.match.Cligno == kOpponentSide) {
        canvas.roundRect(x - 25, y - 92, x + 63, y - 5, kBoxRadius, kScoreRed, false);
        canvas.text(scoreX, y - 88, opponent, styles.scoreInk);
        canvas.text(scoreX, y + 13, user, styles.scoreGreen);
    } else if (v.match.Cligno == kUserSide) {
        canvas.text(scoreX, y - 88, opponent, styles.scoreRed);
        canvas.roundRect(x - 25, y + 4, x + 63, y + 90, kBoxRadius, kScoreGreen, false);
        canvas.text(scoreX, y + 13, user, styles.scoreInk);
    }
}

// Clears the counts of the drill along with the highlight, so the numbers stay hidden until a
// first result is recorded in Cligno.
void Scoreboard_Practice::create() {
    state::GameValues& v = values();
    v.match.Cligno = 0;
    v.practice.scoreIN = 0;
    v.practice.scoreOUT = 0;
    depth = kScoreboardDepth;
}

void Scoreboard_Practice::draw(runtime::Canvas& canvas) const {
    const state::GameValues& v = values();
    canvas.rect(x - 100, y - 50, x + 80, y + 50, kBoardBack, false);
    canvas.rect(x - 100, y - 50, x + 80, y + 50, kBoardEdge, true);
    const double left = x - 100;
    // The 180 pixel width is split into 18 pieces of 10 pixels, the first from x - 100 to x - 90.
    // Each takes the colour at its own middle, so the greys run from 126 to 66 and never quite
    // reach the two end colours.
    const double step = 180.0 / kShadeSteps;
    for (int i = 0; i < kShadeSteps; ++i) {
        const double t = (i + 0.5) / kShadeSteps;
        canvas.line(left + i * step, y, left + (i + 1) * step, y, kDividerWidth,
                    between(kShadeFrom, kShadeTo, t));
    }
    canvas.text(x - 40, y - 50, "LOST", centred("font8", kScoreRed));
    canvas.text(x - 40, y + 2, "WON", centred("font8", kScoreGreen));

    const double countX = x + 50;
    const std::string out = std::to_string(v.practice.scoreOUT);
    const std::string in = std::to_string(v.practice.scoreIN);
    // As on the match board, the box is filled first and its number written over it in black: an
    // off target shuttle marks the upper half, an on target one the lower.
    if (v.match.Cligno == kOffTarget) {
        canvas.rect(x + 20, y - 49, x + 80, y - 2, kScoreRed, false);
        canvas.text(countX, y - 53, out, centred("font5", kScoreInk));
        canvas.text(countX, y - 3, in, centred("font5", kScoreGreen));
    } else if (v.match.Cligno == kOnTarget) {
        canvas.text(countX, y - 53, out, centred("font5", kScoreRed));
        canvas.rect(x + 20, y + 2, x + 80, y + 49, kScoreGreen, false);
        canvas.text(countX, y - 3, in, centred("font5", kScoreInk));
    }
}

}  // namespace play
